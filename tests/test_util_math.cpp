// Vectors and 3x3 matrices: tables of results, single-precision rounding in
// the order the sums are written, the line exchange and the failure of the
// inverse, and the threshold of the re-orthogonalisation.
#include <qel/util.h>

#include <gtest/gtest.h>

#include <float.h>
#include <limits.h>
#include <math.h>
#include <ostream>
#include <string.h>

// Printers so failures show the vectors (in the types' own namespace).
std::ostream& operator<<(std::ostream& os, const point3D& p)
{
    return os << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}
std::ostream& operator<<(std::ostream& os, const point3Di& p)
{
    return os << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}

namespace {

const float kNaN = NAN;

// Exact equality, with NaN equal to NaN.
bool Same(float a, float b) { return a == b || (a != a && b != b); }
// Component by component, so an expected (NaN, NaN, NaN) can match. Since == is used, 0 and -0
// also count as equal, which a comparison of bytes would not allow.
bool Same(point3D a, point3D b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }
bool Same(point3Di a, point3Di b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

point3D V(float x, float y, float z) { return setPoint3D(x, y, z); }
point3Di Vi(int x, int y, int z) { return setPoint3Di(x, y, z); }

// Wraps the array so that a matrix can be copied, returned and put in the tables below, none of
// which a bare array allows. The first index of m is the column and the second the line.
struct Mat {
    float m[3][3];
};
// Takes the values in memory order, one column after another: M(1, 2, 3, 4, 5, 6, 7, 8, 9) has the
// columns (1, 2, 3), (4, 5, 6) and (7, 8, 9), so a literal written in three rows would look
// transposed.
Mat M(float a, float b, float c, float d, float e, float f, float g, float h, float i)
{
    Mat r;
    setMatrix3(r.m, a, b, c, d, e, f, g, h, i);
    return r;
}
const Mat kIdentity = M(1, 0, 0, 0, 1, 0, 0, 0, 1);

std::ostream& operator<<(std::ostream& os, const Mat& a)
{
    for (int i = 0; i < 3; ++i)
        os << (i ? " " : "") << columnOf(a.m, i);
    return os;
}

bool SameMat(const Mat& a, const Mat& b)
{
    for (int i = 0; i < 9; ++i)
        if (!Same(a.m[i / 3][i % 3], b.m[i / 3][i % 3]))
            return false;
    return true;
}

bool NearMat(const Mat& a, const Mat& b, float tol)
{
    // The test is written as not (difference <= tol) so that a NaN in either matrix fails; with
    // difference > tol it would pass unnoticed.
    for (int i = 0; i < 9; ++i)
        if (!(fabsf(a.m[i / 3][i % 3] - b.m[i / 3][i % 3]) <= tol))
            return false;
    return true;
}

// Nine different values, so a mix-up of columns and lines shows in the result.
const Mat kM123 = M(1, 2, 3, 4, 5, 6, 7, 8, 9);

TEST(UtilVector, FloatVectorResults)
{
    const Mat m = kM123;
    // Column 0 is all ones, so the row that uses it sums 1 + 1e8 - 1e8. The 1 is lost in the first
    // float addition and the result is 0; summing the last two first would give 1.
    const Mat sumOrder = M(1, 1, 1, 0, 0, 0, 0, 0, 0);
    const struct {
        const char* what;
        point3D got, want;
    } cases[] = {
        {"set", V(1, -2, 3.5f), V(1, -2, 3.5f)},
        {"add", addPoint3D(V(1, 2, 3), V(4, 5, 6)), V(5, 7, 9)},
        {"add three", addPoints3D(V(1, 2, 3), V(4, 5, 6), V(7, 8, 9)), V(12, 15, 18)},
        // (a + b) + c in float: 1 is lost against 1e8 before 1e8 goes again.
        {"add three in order", addPoints3D(V(1, 0, 0), V(1e8f, 0, 0), V(-1e8f, 0, 0)), V(0, 0, 0)},
        {"dif", difPoint3D(V(1, 2, 3), V(4, 6, 8)), V(-3, -4, -5)},
        {"dif reversed", difPoint3D(V(4, 6, 8), V(1, 2, 3)), V(3, 4, 5)},
        {"scale right", mulPoint3D(V(1, -2, 3), 2.5f), V(2.5f, -5, 7.5f)},
        {"scale left", mulPoint3D(2.5f, V(1, -2, 3)), V(2.5f, -5, 7.5f)},
        {"cross x y", mulPoint3D(V(1, 0, 0), V(0, 1, 0)), V(0, 0, 1)},
        {"cross y x", mulPoint3D(V(0, 1, 0), V(1, 0, 0)), V(0, 0, -1)},
        {"cross y z", mulPoint3D(V(0, 1, 0), V(0, 0, 1)), V(1, 0, 0)},
        {"cross general", mulPoint3D(V(1, 2, 3), V(4, 5, 6)), V(-3, 6, -3)},
        {"vector times columns, unit", mulPoint3D(V(1, 0, 0), m.m), V(1, 4, 7)},
        {"lines times vector, unit", mulPoint3D(m.m, V(1, 0, 0)), V(1, 2, 3)},
        {"vector times columns", mulPoint3D(V(1, 2, 3), m.m), V(14, 32, 50)},
        {"lines times vector", mulPoint3D(m.m, V(1, 2, 3)), V(30, 36, 42)},
        {"matrix sum in order", mulPoint3D(V(1, 1e8f, -1e8f), sumOrder.m), V(0, 0, 0)},
        {"norm", normPoint3D(V(0, 3, 4)), V(0, 0.6f, 0.8f)},
        {"norm negative", normPoint3D(V(-2, 0, 0)), V(-1, 0, 0)},
        {"norm of zero", normPoint3D(V(0, 0, 0)), V(kNaN, kNaN, kNaN)},
    };
    for (const auto& t : cases)
        EXPECT_TRUE(Same(t.want, t.got)) << t.what << ": got " << t.got << ", want " << t.want;
}

TEST(UtilVector, FloatScalarResults)
{
    // Expected values are compared exactly, without a tolerance. The root of 3 is therefore taken
    // in double and rounded once to float, the form in which the length must come back.
    const struct {
        const char* what;
        float got, want;
    } cases[] = {
        {"dot", scaPoint3D(V(1, 2, 3), V(4, 5, 6)), 32},
        {"dot orthogonal", scaPoint3D(V(1, 0, 0), V(0, 1, 0)), 0},
        // Rounded to float after the first two products.
        {"dot in order", scaPoint3D(V(1e8f, 1, 1e8f), V(1, 1, -1)), 0},
        {"squared length", sqaPoint3D(V(1, -2, 3)), 14},
        {"length 3 4 0", lenPoint3D(V(3, 4, 0)), 5},
        {"length 1 1 1", lenPoint3D(V(1, 1, 1)), (float)sqrt(3.0)},
        {"length of zero", lenPoint3D(V(0, 0, 0)), 0},
        {"2-D dot", scaPoint2D(setPoint2D(1, 2), setPoint2D(3, -4)), -5},
    };
    for (const auto& t : cases)
        EXPECT_TRUE(Same(t.want, t.got)) << t.what << ": got " << t.got << ", want " << t.want;

    point2D p = setPoint2D(1.5f, -2);
    EXPECT_EQ(1.5f, p.x);
    EXPECT_EQ(-2, p.y);
}

// Values whose results change when any step keeps more than float's
// precision (x87's 80-bit registers, a fused multiply-add): each product,
// sum, quotient and scaled cast must be rounded to float before the next
// step uses it. p * p is 1 + 2^-11 + 2^-24 exactly, 1 + 2^-11 (= p2) in float.
TEST(UtilVector, EveryStepIsRoundedToFloat)
{
    // Floats from 1 to 2 lie 2^-23 apart, so the 2^-24 in p * p is exactly half a step and is
    // rounded away. A row that subtracts p2 from p * p gives 0 when the product was rounded, and
    // 2^-24 when it was not.
    const float p = 1 + 1.0f / 4096, p2 = 1 + 1.0f / 2048, tiny = 1.0f / 4096;
    const Mat columns = M(p, -p2, 0, 0, 0, 0, 0, 0, 0);
    const Mat lines = M(p, 0, 0, -p2, 0, 0, 0, 0, 0);
    const struct {
        const char* what;
        point3D got, want;
    } vectors[] = {
        {"cross", mulPoint3D(V(0, p, 1), V(0, p2, p)), V(0, 0, 0)},
        {"vector times columns", mulPoint3D(V(p, 1, 0), columns.m), V(0, 0, 0)},
        {"lines times vector", mulPoint3D(lines.m, V(p, 1, 0)), V(0, 0, 0)},
    };
    for (const auto& t : vectors)
        EXPECT_TRUE(Same(t.want, t.got)) << t.what << ": got " << t.got << ", want " << t.want;

    // In the squared length, tiny * tiny is another 2^-24. Kept unrounded, the two halves would
    // add up to a whole step and give p2 + 2^-23 instead of p2.
    const struct {
        const char* what;
        float got, want;
    } scalars[] = {
        {"dot", scaPoint3D(V(p, 1, 0), V(p, -p2, 0)), 0},
        // The tie of p * p + 2^-24 goes to the even p2.
        {"squared length", sqaPoint3D(V(p, tiny, 0)), p2},
        {"2-D dot", scaPoint2D(setPoint2D(p, 1), setPoint2D(p, -p2)), 0},
    };
    for (const auto& t : scalars)
        EXPECT_TRUE(Same(t.want, t.got)) << t.what << ": got " << t.got << ", want " << t.want;

    // (1 + 2^-23)(1 - 2^-23) is 1 - 2^-46, which is 1 in float.
    EXPECT_TRUE(Same(Vi(1, 0, 0), setPoint3Di(V(1 + FLT_EPSILON, 0, 0), 1 - FLT_EPSILON)));

    Mat c;
    mulMatrix3(M(p, 1, 0, 0, 0, 0, 0, 0, 0).m, lines.m, c.m);
    EXPECT_TRUE(SameMat(M(0, 0, 0, 0, 0, 0, 0, 0, 0), c)) << "product: " << c;
    // Line 0 is (3, 5, 0): 5 times 1/3 in float is 1.66666675, where 5/3 is
    // nearer 1.66666663.
    Mat m = M(3, 0, 0, 5, 1, 0, 0, 0, 1), inv;
    ASSERT_TRUE(invMatrix3(m.m, inv.m));
    EXPECT_TRUE(SameMat(M(0.333333343f, 0, 0, -1.66666675f, 1, 0, 0, 0, 1), inv)) << "inverse: " << inv;
}

TEST(UtilVector, IntVectorResults)
{
    int m[3][3];
    setMatrix3i(m, 1, 2, 3, 4, 5, 6, 7, 8, 9);
    // Scaling comes before the cast: 1.5 times 3 is 4.5 and gives 4, where truncating first would
    // give 3. 2147483520 is the largest float below 2^31, so it must pass unchanged, while values
    // beyond the int range stop at its ends and NaN becomes 0.
    const struct {
        const char* what;
        point3Di got, want;
    } cases[] = {
        {"set", Vi(1, -2, 3), Vi(1, -2, 3)},
        {"truncate toward zero", setPoint3Di(V(-1.7f, 2.9f, 0.5f)), Vi(-1, 2, 0)},
        {"scale then truncate", setPoint3Di(V(1.5f, -1.5f, 0), 3), Vi(4, -4, 0)},
        {"scale left then truncate", setPoint3Di(3, V(1.5f, -1.5f, 0)), Vi(4, -4, 0)},
        {"out of range saturates", setPoint3Di(V(kNaN, 1e10f, -1e10f)), Vi(0, INT_MAX, INT_MIN)},
        {"int limits", setPoint3Di(V(-2147483648.0f, 2147483520.0f, -0.99f)),
         Vi(INT_MIN, 2147483520, 0)},
        {"add", addPoint3D(Vi(1, 2, 3), Vi(4, 5, -6)), Vi(5, 7, -3)},
        {"add three", addPoints3D(Vi(1, 2, 3), Vi(4, 5, 6), Vi(7, 8, 9)), Vi(12, 15, 18)},
        {"dif", difPoint3D(Vi(1, 2, 3), Vi(4, 6, 8)), Vi(-3, -4, -5)},
        {"dif reversed", difPoint3D(Vi(4, 6, 8), Vi(1, 2, 3)), Vi(3, 4, 5)},
        {"scale right", mulPoint3D(Vi(1, -2, 3), -3), Vi(-3, 6, -9)},
        {"scale left", mulPoint3D(-3, Vi(1, -2, 3)), Vi(-3, 6, -9)},
        {"vector times columns, unit", mulPoint3D(Vi(1, 0, 0), m), Vi(1, 4, 7)},
        {"lines times vector, unit", mulPoint3D(m, Vi(1, 0, 0)), Vi(1, 2, 3)},
        {"vector times columns", mulPoint3D(Vi(1, 2, 3), m), Vi(14, 32, 50)},
        {"lines times vector", mulPoint3D(m, Vi(1, 2, 3)), Vi(30, 36, 42)},
    };
    for (const auto& t : cases)
        EXPECT_TRUE(Same(t.want, t.got)) << t.what << ": got " << t.got << ", want " << t.want;

    point2Di p = setPoint2Di(-7, 9);
    EXPECT_EQ(-7, p.x);
    EXPECT_EQ(9, p.y);
}

TEST(UtilVector, IntScalarResults)
{
    // The integer length is the root with its fraction dropped, so sqrt(24), about 4.9, gives 4.
    // 46340 squared is 2147395600 and still fits an int; 46341 squared is 2147488281 and does not,
    // and the length expected then is 0.
    const struct {
        const char* what;
        int got, want;
    } cases[] = {
        {"dot", scaPoint3D(Vi(1, 2, 3), Vi(4, 5, 6)), 32},
        {"squared length", sqaPoint3D(Vi(1, -2, 3)), 14},
        {"length 3 4 0", lenPoint3D(Vi(3, 4, 0)), 5},
        {"length 1 1 1 truncated", lenPoint3D(Vi(1, 1, 1)), 1},
        {"length 2 2 1", lenPoint3D(Vi(2, 2, 1)), 3},
        {"length just below 5", lenPoint3D(Vi(4, 2, 2)), 4},  // sqrt(24)
        {"largest length", lenPoint3D(Vi(46340, 0, 0)), 46340},
        {"overflowed squared length", lenPoint3D(Vi(46341, 0, 0)), 0},
    };
    for (const auto& t : cases)
        EXPECT_EQ(t.want, t.got) << t.what;
}

TEST(UtilMatrix, FillersStoreInMemoryOrder)
{
    float m[3][3];
    setMatrix3(m, 1, 2, 3, 4, 5, 6, 7, 8, 9);
    // The three columns lie one after another without gaps, so flat[k] is m[k / 3][k % 3].
    const float* flat = &m[0][0];
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(k + 1, flat[k]) << k;

    int mi[3][3];
    setMatrix3i(mi, 1, 2, 3, 4, 5, 6, 7, 8, 9);
    const int* flati = &mi[0][0];
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(k + 1, flati[k]) << k;

    float copy[3][3];
    setMatrix3(copy, m);
    EXPECT_EQ(0, memcmp(copy, m, sizeof m));
    setMatrix3(copy, copy);  // copying onto itself keeps it
    EXPECT_EQ(0, memcmp(copy, m, sizeof m));

    float cols[3][3];
    setMatrix3(cols, V(1, 2, 3), V(4, 5, 6), V(7, 8, 9));
    EXPECT_EQ(0, memcmp(cols, m, sizeof m)) << "the vectors are columns m[0], m[1], m[2]";
}

TEST(UtilMatrix, ColumnsAndLines)
{
    const Mat m = kM123;
    // An index outside 0 to 2 gives the zero vector instead of reading beyond the matrix; both
    // sides of the range are tried for columns and lines.
    const struct {
        const char* what;
        point3D got, want;
    } cases[] = {
        {"column 0", columnOf(m.m, 0), V(1, 2, 3)},
        {"column 1", columnOf(m.m, 1), V(4, 5, 6)},
        {"column 2", columnOf(m.m, 2), V(7, 8, 9)},
        {"line 0", lineOf(m.m, 0), V(1, 4, 7)},
        {"line 1", lineOf(m.m, 1), V(2, 5, 8)},
        {"line 2", lineOf(m.m, 2), V(3, 6, 9)},
        {"column -1", columnOf(m.m, -1), V(0, 0, 0)},
        {"column 3", columnOf(m.m, 3), V(0, 0, 0)},
        {"line -1", lineOf(m.m, -1), V(0, 0, 0)},
        {"line 3", lineOf(m.m, 3), V(0, 0, 0)},
    };
    for (const auto& t : cases)
        EXPECT_TRUE(Same(t.want, t.got)) << t.what << ": got " << t.got << ", want " << t.want;
}

TEST(UtilMatrix, Product)
{
    const Mat a = kM123;
    const Mat b = M(1, 0, 2, 0, 1, 0, 3, 0, 1);
    // Column i of the product is column i of the first operand times each line of the second.
    // Column 0 of a is (1, 2, 3) and the lines of b are (1, 0, 3), (0, 1, 0) and (2, 0, 1), which
    // gives 1 + 9 = 10, then 2, then 2 + 3 = 5. Swapping the operands gives another matrix, so
    // both orders are in the table.
    const Mat ab = M(10, 2, 5, 22, 5, 14, 34, 8, 23);
    const Mat ba = M(15, 18, 21, 4, 5, 6, 10, 14, 18);
    const struct {
        const char* what;
        Mat x, y, want;
    } cases[] = {
        {"a times identity", a, kIdentity, a},
        {"identity times b", kIdentity, b, b},
        {"a times b", a, b, ab},
        {"b times a", b, a, ba},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        Mat c;
        mulMatrix3(t.x.m, t.y.m, c.m);
        EXPECT_TRUE(SameMat(t.want, c)) << c;
        // The result may be written over either operand.
        Mat x = t.x, y = t.y;
        // Only one operand shares its storage with the result; the other is read from the table.
        // An entry stored before all sums were done would spoil the later ones that still read it.
        mulMatrix3(x.m, t.y.m, x.m);
        EXPECT_TRUE(SameMat(t.want, x)) << "into the first operand: " << x;
        mulMatrix3(t.x.m, y.m, y.m);
        EXPECT_TRUE(SameMat(t.want, y)) << "into the second operand: " << y;
        Mat s = t.x;
        // Here all three arguments are one array. The reference is squared into separate storage,
        // so the two results must agree exactly.
        mulMatrix3(s.m, s.m, s.m);
        Mat sq;
        mulMatrix3(t.x.m, t.x.m, sq.m);
        EXPECT_TRUE(SameMat(sq, s)) << "squared in place: " << s;
    }
}

TEST(UtilMatrix, InverseTable)
{
    // The entries are powers of two, ones and zeros, so the inverses are exact and can be compared
    // without a tolerance. The exchange rows have a zero where the pivot is looked for and succeed
    // only if a lower line is brought up.
    const struct {
        const char* what;
        Mat m, want;
    } cases[] = {
        {"identity", kIdentity, kIdentity},
        {"diagonal", M(2, 0, 0, 0, 4, 0, 0, 0, 8), M(0.5f, 0, 0, 0, 0.25f, 0, 0, 0, 0.125f)},
        {"line exchange at 0", M(0, 2, 0, 2, 0, 0, 0, 0, 1), M(0, 0.5f, 0, 0.5f, 0, 0, 0, 0, 1)},
        {"line exchange at 1", M(1, 0, 0, 0, 0, 1, 0, 1, 0), M(1, 0, 0, 0, 0, 1, 0, 1, 0)},
        {"exchange with the last line", M(0, 0, 4, 0, 2, 0, 1, 0, 0),
         M(0, 0, 1, 0, 0.5f, 0, 0.25f, 0, 0)},
        {"upper triangle", M(1, 0, 0, 2, 1, 0, 0, 0, 1), M(1, 0, 0, -2, 1, 0, 0, 0, 1)},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        // invMatrix3 works on its input in place, so it gets a copy and the table keeps the
        // original. A caller that still needs the matrix has to save it first.
        Mat m = t.m, inv;
        EXPECT_TRUE(invMatrix3(m.m, inv.m));
        EXPECT_TRUE(SameMat(t.want, inv)) << inv;
        EXPECT_TRUE(SameMat(kIdentity, m)) << "m is reduced to the identity: " << m;
    }
}

TEST(UtilMatrix, InverseRoundTrip)
{
    // These inverses are not exact in float, hence the tolerance. The second matrix starts with a
    // zero, so it also needs a line exchange.
    const Mat cases[] = {
        M(2, 1, 0, 1, 3, 1, 0, 1, 4),
        M(0, 1, 2, 3, 0, 1, 1, 2, 0),
        M(0.1f, -3, 7, 2.5f, 0.75f, -1, 4, 9, 0.5f),
        M(1, 2, 3, 0, 1, 4, 5, 6, 0),
    };
    for (const Mat& saved : cases) {
        SCOPED_TRACE(::testing::Message() << saved);
        Mat m = saved, inv, c, d;
        ASSERT_TRUE(invMatrix3(m.m, inv.m));
        EXPECT_TRUE(NearMat(kIdentity, m, 1e-5f)) << m;
        // The product uses the saved matrix because m has been reduced by now. Both orders are
        // checked, since the inverse has to work from either side.
        mulMatrix3(saved.m, inv.m, c.m);
        EXPECT_TRUE(NearMat(kIdentity, c, 1e-5f)) << c;
        mulMatrix3(inv.m, saved.m, d.m);
        EXPECT_TRUE(NearMat(kIdentity, d, 1e-5f)) << d;

        // The inverse may be written over its input.
        Mat same = saved;
        ASSERT_TRUE(invMatrix3(same.m, same.m));
        // Sharing the storage must not change a single rounding, so this comparison is exact
        // although the ones above allow a tolerance.
        EXPECT_TRUE(SameMat(inv, same)) << same;
    }
}

TEST(UtilMatrix, SingularMatrixHasNoInverse)
{
    const struct {
        const char* what;
        Mat m;
    } cases[] = {
        {"zero column 0", M(0, 0, 0, 1, 2, 3, 4, 5, 6)},
        {"zero matrix", M(0, 0, 0, 0, 0, 0, 0, 0, 0)},
        // Exact zeros appear only after the first elimination.
        {"dependent columns", M(1, 2, 0, 2, 4, 0, 0, 0, 1)},
        {"zero last column", M(1, 0, 0, 0, 1, 0, 0, 0, 0)},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        Mat m = t.m, inv;
        // Only the return value is checked; what a failed call leaves in m and inv is not fixed by
        // this test, so callers should not use either.
        EXPECT_FALSE(invMatrix3(m.m, inv.m));
    }
}

TEST(UtilMatrix, InversePivotIsTheFirstNonzero)
{
    // A NaN candidate is not zero, so it is taken as the pivot.
    Mat n = M(kNaN, 0, 0, 0, 1, 0, 0, 0, 1), inv;
    EXPECT_TRUE(invMatrix3(n.m, inv.m));

    // A tiny pivot is accepted rather than exchanged for the larger 1 below
    // it; the elimination then loses inv[0][0] (exactly -1 / (1 - 1e-20),
    // about -1) to cancellation.
    Mat tiny = M(1e-20f, 1, 0, 1, 1, 0, 0, 0, 1);
    ASSERT_TRUE(invMatrix3(tiny.m, inv.m));
    // With 1e-20 as pivot, the elimination forms 1 - 1e20, which rounds to -1e20 because floats of
    // that size lie about 9e12 apart. The 1 that should have led to -1 here is gone. The check
    // asks only for a large error, not for a particular wrong value.
    EXPECT_GT(fabsf(inv.m[0][0] + 1), 0.5f) << inv;
    EXPECT_NEAR(1, inv.m[0][1], 1e-5);
    EXPECT_NEAR(1, inv.m[1][0], 1e-5);
}

TEST(UtilMatrix, SharpenOrthogonalisesAboveThreshold)
{
    // When the absolute dot products of the three pairs of columns add up to more than the
    // threshold, column 2 becomes column 0 x column 1, and then column 0 becomes column 1 x the
    // new column 2. In the row "not normalised", (1, 1, 0) x (0, 2, 0) is (0, 0, 2), and (0, 2, 0)
    // x (0, 0, 2) is (4, 0, 0). The old column 2 would have given 6 instead of 4, so the order
    // matters. Lengths are not restored.
    const struct {
        const char* what;
        Mat m, want;
    } cases[] = {
        {"identity stays", kIdentity, kIdentity},
        {"third column leaning", M(1, 0, 0, 0, 1, 0, 1, 0, 1), kIdentity},
        {"not normalised", M(1, 1, 0, 0, 2, 0, 0, 0, 3), M(4, 0, 0, 0, 2, 0, 0, 0, 2)},
        {"sum 5e-7 stays", M(1, 0, 0, 5e-7f, 1, 0, 0, 0, 1), M(1, 0, 0, 5e-7f, 1, 0, 0, 0, 1)},
        {"sum 2e-6 changes", M(1, 0, 0, 2e-6f, 1, 0, 0, 0, 1), M(1, -2e-6f, 0, 2e-6f, 1, 0, 0, 0, 1)},
        // Each product is below 1e-6, their sum is not.
        {"three small products add up", M(1, 0, 0, 4e-7f, 1, 0, 4e-7f, 4e-7f, 1),
         M(1, -4e-7f, 0, 4e-7f, 1, 0, 0, 0, 1)},
        // Opposite signs do not cancel: absolute values are added.
        {"opposite signs", M(1, 0, 0, 8e-7f, 1, 0, -8e-7f, 0, 1),
         M(1, -8e-7f, 0, 8e-7f, 1, 0, 0, 0, 1)},
        {"negative last product", M(1, 0, 0, 0, 1, 0, 0, -2e-6f, 1), kIdentity},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        Mat m = t.m;
        sharpMatrix3(m.m);
        EXPECT_TRUE(SameMat(t.want, m)) << m;
        // Column 1 is an operand of both cross products and is the direction the other two are
        // fitted to.
        EXPECT_TRUE(Same(columnOf(t.m.m, 1), columnOf(m.m, 1))) << "column 1 never changes";
    }
}

TEST(UtilMatrix, NormaliseColumns)
{
    // Each column is divided by its own length: (0, 3, 4) by 5 and (-5, 0, 0) by 5 as well, which
    // keeps the sign. A zero column turns into NaN but leaves its neighbours unharmed.
    const struct {
        const char* what;
        Mat m, want;
    } cases[] = {
        {"diagonal", M(2, 0, 0, 0, 3, 0, 0, 0, 4), kIdentity},
        {"general", M(0, 3, 4, -5, 0, 0, 0, 0, 0.5f), M(0, 0.6f, 0.8f, -1, 0, 0, 0, 0, 1)},
        {"zero column", M(1, 0, 0, 0, 0, 0, 0, 0, 2), M(1, 0, 0, kNaN, kNaN, kNaN, 0, 0, 1)},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        Mat m = t.m;
        normMatrix3(m.m);
        EXPECT_TRUE(SameMat(t.want, m)) << m;
    }
}

TEST(UtilScalar, Limits)
{
    const float inf = INFINITY;
    // The limit works from above only: -1 against 0 stays -1, and minus infinity passes through.
    // If either value is NaN the comparison is false and v comes back, so a NaN limit limits
    // nothing.
    const struct {
        float v, limit, want;
    } cases[] = {
        {5, 3, 3}, {2, 3, 2}, {3, 3, 3}, {-1, 0, -1}, {inf, 3, 3}, {-inf, 3, -inf},
        {kNaN, 3, kNaN},  // unordered: v
        {5, kNaN, 5},     // unordered: v
    };
    for (const auto& t : cases)
        EXPECT_TRUE(Same(t.want, limitAt(t.v, t.limit)))
            << "limitAt(" << t.v << ", " << t.limit << ") = " << limitAt(t.v, t.limit);

    // The pair INT_MAX and INT_MIN needs a direct comparison, since their difference does not fit
    // an int.
    const struct {
        int v, limit, want;
    } icases[] = {
        {5, 3, 3}, {2, 3, 2}, {3, 3, 3}, {-1, 0, -1}, {INT_MAX, INT_MIN, INT_MIN}, {INT_MIN, 0, INT_MIN},
    };
    for (const auto& t : icases)
        EXPECT_EQ(t.want, limitAti(t.v, t.limit)) << "limitAti(" << t.v << ", " << t.limit << ")";

    float a = 1.5f, b = -2;
    swapFloat(&a, &b);
    EXPECT_EQ(-2, a);
    EXPECT_EQ(1.5f, b);
}

} // namespace
