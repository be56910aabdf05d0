// Two-dimensional affine transform of the canvas framework.
#pragma once

#include <wx/geometry.h>

// Maps x' = m00*x + m10*y + m20 and y' = m01*x + m11*y + m21. Values are kept
// as three columns of two rows; the identity flag lets most operations take
// a short cut. Angles are in degrees.
class d2aAffineMatrix
{
public:
    constexpr d2aAffineMatrix() : m_matrix{{1.0, 0.0}, {0.0, 1.0}, {0.0, 0.0}}, m_isIdentity(true) {}
    // Scales first, then rotates by -rotation, then translates.
    d2aAffineMatrix(double xt, double yt, double xs = 1.0, double ys = 1.0, double rotation = 0.0);

    bool Identity();
    // Exact test on the values (not the flag).
    bool IsIdentity() const;
    // The cached flag that the short cuts use.
    bool IsIdentityFlagged() const { return m_isIdentity; }
    // True when the matrix only moves (no scale, turn, mirror or skew).
    bool IsTranslation() const
    {
        return m_matrix[0][0] == 1.0 && m_matrix[1][1] == 1.0 && m_matrix[1][0] == 0.0 &&
               m_matrix[0][1] == 0.0;
    }

    double GetValue(int column, int row) const;
    void SetValue(int column, int row, double value);
    double& operator()(int column, int row);
    double GetDeterminant() const;

    // A*B applies B first.
    friend d2aAffineMatrix operator*(const d2aAffineMatrix& a, const d2aAffineMatrix& b);
    d2aAffineMatrix& operator*=(const d2aAffineMatrix& b);
    bool operator!=(const d2aAffineMatrix& other) const;
    bool operator==(const d2aAffineMatrix& other) const { return !(*this != other); }

    void Translate(double dx, double dy);
    void Scale(double factor);
    void Scale(double xs, double ys, double cx, double cy);
    // Counter-clockwise about (cx, cy).
    void Rotate(double angle, double cx, double cy);
    // Turns the other way from the centre form; stored files rely on it.
    void Rotate(double angle);
    void Mirror(bool aboutXAxis = true, bool aboutYAxis = false);
    void SkewX(double angle);
    void SkewY(double angle);
    void SetRotation(double angle);
    bool Invert();
    bool RemoveScale();

    double GetRotation() const;
    double GetScaleX() const;
    double GetScaleY() const;
    double TransformDistance(double distance) const;
    void TransformPoint(double x, double y, double& outX, double& outY) const;
    void TransformPoint(const wxPoint2DDouble& point, wxPoint2DDouble& outPoint) const;
    void TransformPoint(wxPoint2DDouble& point) const;

private:
    void UpdateIdentity() { m_isIdentity = IsIdentity(); }
    // Premultiplies: this = t * this.
    void ApplyOutside(const d2aAffineMatrix& t);
    d2aAffineMatrix Unrotated() const;
    void ApplySkew(int column, int row, double angle);
    void SetAll(double m00, double m01, double m10, double m11, double m20, double m21);

    double m_matrix[3][2];
    bool m_isIdentity;
};

// The shared identity every drawer resets its matrices from.
inline constexpr d2aAffineMatrix d2aIDENTITY_MATRIX{};
