// Text forms of transforms and points in canvas files.
#pragma once

#include <derav2a/artbase/d2aAffineMatrix.h>

#include <wx/geometry.h>
#include <wx/string.h>

#include <cstdint>
#include <string_view>

// Applies the items of a transform text ("translate(10,20) rotate(90)" and
// the like) left to right to matrix. On failure the items before the broken
// one stay applied and errorText says what broke.
bool ParseCvgTransform(d2aAffineMatrix& matrix, const wxString& text, wxString& errorText);
// The same for a text of ASCII characters only, as a file's bytes hold it:
// read without a toolkit text, as every object read has a transform.
bool ParseCvgTransformAscii(d2aAffineMatrix& matrix, std::string_view text, wxString& errorText);
bool d2aIsAscii(std::string_view text);

// "matrix( m00 m01 m10 m11 m20 m21 )".
wxString d2aMatrixToText(const d2aAffineMatrix& matrix);

// "point2d( x, y, index )" followed directly by "true" or "false".
wxString d2aPointToText(const wxPoint2DDouble& point, int32_t index, bool afterInversion);
// Reads the form d2aPointToText writes; false (values untouched) otherwise.
bool d2aTextToPoint(const wxString& text, wxPoint2DDouble& point, int32_t& index, bool& afterInversion);
