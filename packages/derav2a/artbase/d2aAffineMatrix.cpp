/*
 * Builds, combines, inverts and applies plane transforms held as six doubles and a cached identity
 * flag. Moving, scaling, turning, mirroring and skewing act as an outer step, after what the
 * matrix already does, while operator*= puts its argument on the inside. The product, the inverse
 * and the point mapping return early on the flag, so code that writes the values directly has to
 * refresh it before the matrix is used again. Rotation and scale are not stored but worked out
 * from the values when asked for.
 */
#include <derav2a/artbase/d2aAffineMatrix.h>

#include <wx/debug.h>

#include <cmath>
#include <cstring>

namespace
{
constexpr double kDegToRad = M_PI / 180.0;
}

d2aAffineMatrix::d2aAffineMatrix(double xt, double yt, double xs, double ys, double rotation)
{
    // A zero rotation sent through the other branch would make h and, for a positive xs, m01 equal
    // to -0.0, which operator!= tells apart from 0.0.
    if (rotation == 0.0) {
        m_matrix[0][0] = xs;
        m_matrix[0][1] = 0.0;
        m_matrix[1][0] = 0.0;
        m_matrix[1][1] = ys;
    } else {
        // With xs = 2, ys = 3 and rotation = 90, h is -90 degrees: m01 becomes -2 and m10 becomes
        // 3, so (1, 0) lands near (0, -2) before the shift.
        const double h = -rotation * kDegToRad;
        m_matrix[0][0] = xs * std::cos(h);
        m_matrix[0][1] = xs * std::sin(h);
        m_matrix[1][0] = -ys * std::sin(h);
        m_matrix[1][1] = ys * std::cos(h);
    }
    m_matrix[2][0] = xt;
    m_matrix[2][1] = yt;
    UpdateIdentity();
}

bool d2aAffineMatrix::Identity()
{
    *this = d2aAffineMatrix();
    return true;
}

bool d2aAffineMatrix::IsIdentity() const
{
    return m_matrix[0][0] == 1.0 && m_matrix[1][1] == 1.0 && m_matrix[1][0] == 0.0 && m_matrix[2][0] == 0.0 &&
           m_matrix[0][1] == 0.0 && m_matrix[2][1] == 0.0;
}

double d2aAffineMatrix::GetValue(int column, int row) const
{
    if (column < 0 || column > 2 || row < 0 || row > 1)
        return 0.0;
    return m_matrix[column][row];
}

void d2aAffineMatrix::SetValue(int column, int row, double value)
{
    if (column < 0 || column > 2 || row < 0 || row > 1)
        return;
    m_matrix[column][row] = value;
    UpdateIdentity();
}

double& d2aAffineMatrix::operator()(int column, int row)
{
    if (column < 0 || column > 2 || row < 0 || row > 1)
        return m_matrix[0][0];
    return m_matrix[column][row];
}

double d2aAffineMatrix::GetDeterminant() const
{
    return m_matrix[0][0] * m_matrix[1][1] - m_matrix[1][0] * m_matrix[0][1];
}

d2aAffineMatrix operator*(const d2aAffineMatrix& a, const d2aAffineMatrix& b)
{
    if (b.m_isIdentity)
        return a;
    if (a.m_isIdentity)
        return b;
    const auto& A = a.m_matrix;
    const auto& B = b.m_matrix;
    d2aAffineMatrix r;
    r.m_matrix[0][0] = A[0][0] * B[0][0] + A[1][0] * B[0][1];
    r.m_matrix[0][1] = A[0][1] * B[0][0] + A[1][1] * B[0][1];
    r.m_matrix[1][0] = A[0][0] * B[1][0] + A[1][0] * B[1][1];
    r.m_matrix[1][1] = A[0][1] * B[1][0] + A[1][1] * B[1][1];
    // B's shift goes through A's linear part before A's own shift is added. If A doubles and B
    // moves x by 5, the product moves x by 10; the other way round it moves x by 5.
    r.m_matrix[2][0] = A[0][0] * B[2][0] + A[1][0] * B[2][1] + A[2][0];
    r.m_matrix[2][1] = A[0][1] * B[2][0] + A[1][1] * B[2][1] + A[2][1];
    r.UpdateIdentity();
    return r;
}

d2aAffineMatrix& d2aAffineMatrix::operator*=(const d2aAffineMatrix& b)
{
    *this = *this * b;
    return *this;
}

bool d2aAffineMatrix::operator!=(const d2aAffineMatrix& other) const
{
    // The flag test uses ==, so two identities may still differ in the sign of a zero; they must
    // count as equal before the bytes are compared.
    if (m_isIdentity && other.m_isIdentity)
        return false;
    // Bit for bit, so 0.0 and -0.0 differ.
    return std::memcmp(m_matrix, other.m_matrix, sizeof m_matrix) != 0;
}

void d2aAffineMatrix::ApplyOutside(const d2aAffineMatrix& t)
{
    *this = t * *this;
}

// Leaves the identity flag alone, so the caller refreshes it afterwards.
void d2aAffineMatrix::SetAll(double m00, double m01, double m10, double m11, double m20, double m21)
{
    m_matrix[0][0] = m00;
    m_matrix[0][1] = m01;
    m_matrix[1][0] = m10;
    m_matrix[1][1] = m11;
    m_matrix[2][0] = m20;
    m_matrix[2][1] = m21;
}

void d2aAffineMatrix::Translate(double dx, double dy)
{
    m_matrix[2][0] += dx;
    m_matrix[2][1] += dy;
    UpdateIdentity();
}

void d2aAffineMatrix::Scale(double factor)
{
    // The shift is scaled too, which makes this a scaling about the origin.
    for (auto& column : m_matrix)
        for (double& v : column)
            v *= factor;
    UpdateIdentity();
}

void d2aAffineMatrix::Scale(double xs, double ys, double cx, double cy)
{
    m_matrix[0][0] *= xs;
    m_matrix[1][0] *= xs;
    m_matrix[0][1] *= ys;
    m_matrix[1][1] *= ys;
    // The added term keeps the centre fixed: with xs = 2 and cx = 10, a point at x = 10 goes to 20
    // - 10 = 10.
    m_matrix[2][0] = xs * m_matrix[2][0] + (1.0 - xs) * cx;
    m_matrix[2][1] = ys * m_matrix[2][1] + (1.0 - ys) * cy;
    UpdateIdentity();
}

// The centre is taken by value: callers pass this matrix's own translation.
void d2aAffineMatrix::Rotate(double angle, double cx, double cy)
{
    if (angle == 0.0)
        return;
    const double a = angle * kDegToRad;
    const double c = std::cos(a);
    const double s = std::sin(a);
    auto& m = m_matrix;
    // All six results are worked out before any is stored, because each pair reads the same old
    // values.
    const double m00 = c * m[0][0] - s * m[0][1];
    const double m01 = c * m[0][1] + s * m[0][0];
    const double m10 = c * m[1][0] - s * m[1][1];
    const double m11 = c * m[1][1] + s * m[1][0];
    const double m20 = c * m[2][0] - s * m[2][1] + (1.0 - c) * cx + s * cy;
    const double m21 = c * m[2][1] + s * m[2][0] + (1.0 - c) * cy - s * cx;
    SetAll(m00, m01, m10, m11, m20, m21);
    UpdateIdentity();
}

void d2aAffineMatrix::Rotate(double angle)
{
    if (angle == 0.0)
        return;
    Rotate(-angle, 0.0, 0.0);
}

void d2aAffineMatrix::Mirror(bool aboutXAxis, bool aboutYAxis)
{
    d2aAffineMatrix t;
    if (aboutXAxis)
        t.m_matrix[1][1] = -1.0;
    if (aboutYAxis)
        t.m_matrix[0][0] = -1.0;
    // The values were set directly, so the flag still says identity; without this refresh the
    // product would drop the mirror.
    t.UpdateIdentity();
    ApplyOutside(t);
}

void d2aAffineMatrix::SkewX(double angle)
{
    // Column 1, row 0 adds tan(angle) * y to x: at 45 degrees (0, 1) goes to about (1, 1).
    ApplySkew(1, 0, angle);
}

void d2aAffineMatrix::SkewY(double angle)
{
    ApplySkew(0, 1, angle);
}

void d2aAffineMatrix::ApplySkew(int column, int row, double angle)
{
    if (angle == 0.0)
        return;
    d2aAffineMatrix t;
    t.SetValue(column, row, std::tan(angle * kDegToRad));
    ApplyOutside(t);
}

void d2aAffineMatrix::SetRotation(double angle)
{
    if (!m_isIdentity) {
        const double rho = std::atan2(m_matrix[0][1], m_matrix[0][0]) / kDegToRad;
        // Turning about the matrix's own translation leaves the shift in place. Half turns read as
        // 180 or -180 are both undone by the same -180 turn.
        Rotate(rho == -180.0 ? -180.0 : -rho, m_matrix[2][0], m_matrix[2][1]);
    }
    Rotate(angle, m_matrix[2][0], m_matrix[2][1]);
}

bool d2aAffineMatrix::Invert()
{
    if (m_isIdentity)
        return true;
    auto& m = m_matrix;
    const double det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    if (det != 0.0) {
        const double m00 = m[1][1] / det;
        const double m01 = -m[0][1] / det;
        const double m10 = -m[1][0] / det;
        const double m11 = m[0][0] / det;
        // The old shift is undone through the inverted linear part: a scale of 2 with an x shift
        // of 10 gives 0.5 and -5, so 3 goes to 16 and back to 3.
        const double m20 = (m[2][1] * m[1][0] - m[2][0] * m[1][1]) / det;
        const double m21 = -(m[2][1] * m[0][0] - m[2][0] * m[0][1]) / det;
        SetAll(m00, m01, m10, m11, m20, m21);
    } else if (m[0][0] == 0.0 && m[0][1] == 0.0 && m[1][0] == 0.0 && m[1][1] != 0.0) {
        // Only y survives: invert that axis and flip the x shift.
        m[2][1] = -m[2][1] / m[1][1];
        m[1][1] = 1.0 / m[1][1];
        m[2][0] = -m[2][0];
    } else if (m[0][1] == 0.0 && m[1][0] == 0.0 && m[1][1] == 0.0 && m[0][0] != 0.0) {
        // The shift needs the old factor, so it is changed first. With m00 = 4 and m20 = 8 the
        // results are -2 and 0.25.
        m[2][0] = -m[2][0] / m[0][0];
        m[0][0] = 1.0 / m[0][0];
        m[2][1] = -m[2][1];
    } else {
        // Nothing has been written yet, so a failed call leaves the matrix as it was.
        return false;
    }
    UpdateIdentity();
    return true;
}

bool d2aAffineMatrix::RemoveScale()
{
    if (m_isIdentity)
        return true;
    // A uniform scale is taken out first, then each output row is brought to length 1. Factors 2
    // and 8 give scale 4, then 0.5 and 2, then 1 and 1. The divisors are positive, so mirrored
    // signs stay, and the shift is not touched.
    const double scale = std::sqrt(std::fabs(GetDeterminant()));
    if (scale == 0.0) {
        wxFAIL_COND_MSG("scale != 0", "matrix determinant == 0 !");
        return false;
    }
    auto& m = m_matrix;
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r)
            m[c][r] /= scale;
    for (int r = 0; r < 2; ++r) {
        const double scaleJ = std::hypot(m[0][r], m[1][r]);
        if (scaleJ == 0.0) {
            wxFAIL_COND_MSG("scaleJ != 0", "matrix scaleJ == 0 !");
            continue;
        }
        m[0][r] /= scaleJ;
        m[1][r] /= scaleJ;
    }
    UpdateIdentity();
    return true;
}

double d2aAffineMatrix::GetRotation() const
{
    if (m_isIdentity)
        return 0.0;
    // Measures where the x axis points. A matrix constructed with rotation = 30 and a positive xs
    // therefore reads -30, and one mirrored in x reads 180.
    const double rho = std::atan2(m_matrix[0][1], m_matrix[0][0]) / kDegToRad;
    return rho == -180.0 ? 180.0 : rho;
}

// This matrix with its rotation turned back about its translation point.
// The turn is applied after the matrix: turning before it would mix the two
// axes of a rotated, unevenly scaled matrix and give neither scale.
d2aAffineMatrix d2aAffineMatrix::Unrotated() const
{
    const double rho = std::atan2(m_matrix[0][1], m_matrix[0][0]) / kDegToRad;
    d2aAffineMatrix q;
    q.Rotate(-rho, m_matrix[2][0], m_matrix[2][1]);
    return q * *this;
}

double d2aAffineMatrix::GetScaleX() const
{
    return m_isIdentity ? 1.0 : std::fabs(Unrotated().m_matrix[0][0]);
}

double d2aAffineMatrix::GetScaleY() const
{
    // Measures height across the turned x axis, so a pure SkewX still gives 1. The absolute value
    // hides a mirror.
    return m_isIdentity ? 1.0 : std::fabs(Unrotated().m_matrix[1][1]);
}

double d2aAffineMatrix::TransformDistance(double distance) const
{
    if (m_isIdentity)
        return distance;
    // These are the lengths of the mapped unit axes, and the shorter one wins: scales 2 and 3 turn
    // a distance of 10 into 20.
    const double dx = std::hypot(m_matrix[0][0], m_matrix[0][1]) * distance;
    const double dy = std::hypot(m_matrix[1][0], m_matrix[1][1]) * distance;
    return std::min(dx, dy);
}

void d2aAffineMatrix::TransformPoint(double x, double y, double& outX, double& outY) const
{
    if (m_isIdentity) {
        outX = x;
        outY = y;
        return;
    }
    outX = m_matrix[0][0] * x + m_matrix[1][0] * y + m_matrix[2][0];
    outY = m_matrix[0][1] * x + m_matrix[1][1] * y + m_matrix[2][1];
}

void d2aAffineMatrix::TransformPoint(const wxPoint2DDouble& point, wxPoint2DDouble& outPoint) const
{
    TransformPoint(point.m_x, point.m_y, outPoint.m_x, outPoint.m_y);
}

void d2aAffineMatrix::TransformPoint(wxPoint2DDouble& point) const
{
    // Passing the same fields as input and output works because x and y are taken by value, so
    // writing outX does not disturb outY.
    TransformPoint(point.m_x, point.m_y, point.m_x, point.m_y);
}
