// Float and int vectors. Every float result is rounded to float at each step
// (sums of three terms add the first two, then the third), on x87 too: the
// steps are those of float_steps.h.
#include <qel/util.h>

#include "float_steps.h"

#include <limits.h>
#include <math.h>

namespace {

using qel_util::Fl;
using qel_util::FAdd;
using qel_util::FDiv;
using qel_util::FMul;
using qel_util::FSub;

// A cast toward zero that stays defined for NaN and values past the int range.
int TruncToInt(float v)
{
    // NaN is the one value unequal to itself. It has to be caught first: both range tests below
    // are false for it, so it would reach the cast.
    if (v != v)
        return 0;
    // The bound is 2^31, because INT_MAX itself has no exact float. The largest float below it,
    // 2147483520, still fits in an int.
    if (v >= 2147483648.0f)
        return INT_MAX;
    // -2^31 is exactly INT_MIN, so equality here gives the same value the cast would.
    if (v <= -2147483648.0f)
        return INT_MIN;
    return (int)v;
}

// Int arithmetic that wraps instead of overflowing into undefined behaviour.
int Add(int a, int b) { return (int)((unsigned)a + (unsigned)b); }
int Sub(int a, int b) { return (int)((unsigned)a - (unsigned)b); }
// Keeps the low 32 bits of the product: Mul(65536, 65536) is 0.
int Mul(int a, int b) { return (int)((unsigned)a * (unsigned)b); }

// The grouping is part of the result, as float addition is not associative: products 1e8, -1e8 and
// 1 sum to 1 here, but adding the last two first would give 0.
float Dot3(float ax, float ay, float az, float bx, float by, float bz)
{
    float s = FMul(ax, bx);
    s = FAdd(s, FMul(ay, by));
    return FAdd(s, FMul(az, bz));
}

// Wrapping sums may be grouped freely, and an overflow on the way cancels out when the true total
// fits in an int.
int Dot3i(int ax, int ay, int az, int bx, int by, int bz)
{
    return Add(Add(Mul(ax, bx), Mul(ay, by)), Mul(az, bz));
}

} // namespace

point3D setPoint3D(float x, float y, float z)
{
    point3D p;
    p.x = x;
    p.y = y;
    p.z = z;
    return p;
}

point3D addPoint3D(point3D a, point3D b)
{
    return setPoint3D(FAdd(a.x, b.x), FAdd(a.y, b.y), FAdd(a.z, b.z));
}

point3D addPoints3D(point3D a, point3D b, point3D c)
{
    point3D s = addPoint3D(a, b);
    return addPoint3D(s, c);
}

point3D difPoint3D(point3D a, point3D b)
{
    return setPoint3D(FSub(a.x, b.x), FSub(a.y, b.y), FSub(a.z, b.z));
}

float scaPoint3D(point3D a, point3D b)
{
    return Dot3(a.x, a.y, a.z, b.x, b.y, b.z);
}

float sqaPoint3D(point3D a)
{
    return Dot3(a.x, a.y, a.z, a.x, a.y, a.z);
}

// The squared sum is already a float before the double root is taken, so components beyond about
// 1.8e19 overflow it to infinity.
float lenPoint3D(point3D a)
{
    return Fl((float)sqrt((double)sqaPoint3D(a)));
}

point3D mulPoint3D(point3D a, float s)
{
    return setPoint3D(FMul(a.x, s), FMul(a.y, s), FMul(a.z, s));
}

point3D mulPoint3D(float s, point3D a)
{
    return mulPoint3D(a, s);
}

// Cross product, so the order of arguments matters: (1,0,0) with (0,1,0) gives (0,0,1), and
// swapping them flips the sign.
point3D mulPoint3D(point3D a, point3D b)
{
    float x = FSub(FMul(a.y, b.z), FMul(a.z, b.y));
    float y = FSub(FMul(a.z, b.x), FMul(a.x, b.z));
    float z = FSub(FMul(a.x, b.y), FMul(a.y, b.x));
    return setPoint3D(x, y, z);
}

// Each result component is a row of m dotted with a. If only m[0][1] is 1, (0,5,0) becomes
// (5,0,0).
point3D mulPoint3D(point3D a, const float m[3][3])
{
    return setPoint3D(Dot3(a.x, a.y, a.z, m[0][0], m[0][1], m[0][2]),
                      Dot3(a.x, a.y, a.z, m[1][0], m[1][1], m[1][2]),
                      Dot3(a.x, a.y, a.z, m[2][0], m[2][1], m[2][2]));
}

// Uses the columns of m, the transpose of the overload above, so for a pure rotation matrix one
// undoes the other up to rounding.
point3D mulPoint3D(const float m[3][3], point3D a)
{
    return setPoint3D(Dot3(a.x, a.y, a.z, m[0][0], m[1][0], m[2][0]),
                      Dot3(a.x, a.y, a.z, m[0][1], m[1][1], m[2][1]),
                      Dot3(a.x, a.y, a.z, m[0][2], m[1][2], m[2][2]));
}

// The length of a must not be zero, since it is the divisor as it stands. (3,4,0) has length 5 and
// gives (0.6,0.8,0).
point3D normPoint3D(point3D a)
{
    float len = lenPoint3D(a);
    return setPoint3D(FDiv(a.x, len), FDiv(a.y, len), FDiv(a.z, len));
}

point2D setPoint2D(float x, float y)
{
    point2D p;
    p.x = x;
    p.y = y;
    return p;
}

float scaPoint2D(point2D a, point2D b)
{
    return FAdd(FMul(a.x, b.x), FMul(a.y, b.y));
}

point3Di setPoint3Di(point3D p)
{
    return setPoint3Di(TruncToInt(p.x), TruncToInt(p.y), TruncToInt(p.z));
}

// Scales before truncating, which keeps fractions that count: 0.5 with s = 4 gives 2, not 0.
point3Di setPoint3Di(point3D p, float s)
{
    return setPoint3Di(TruncToInt(FMul(s, p.x)), TruncToInt(FMul(s, p.y)), TruncToInt(FMul(s, p.z)));
}

point3Di setPoint3Di(float s, point3D p)
{
    return setPoint3Di(p, s);
}

point3Di setPoint3Di(int x, int y, int z)
{
    point3Di p;
    p.x = x;
    p.y = y;
    p.z = z;
    return p;
}

point3Di addPoint3D(point3Di a, point3Di b)
{
    return setPoint3Di(Add(a.x, b.x), Add(a.y, b.y), Add(a.z, b.z));
}

point3Di addPoints3D(point3Di a, point3Di b, point3Di c)
{
    return addPoint3D(addPoint3D(a, b), c);
}

point3Di difPoint3D(point3Di a, point3Di b)
{
    return setPoint3Di(Sub(a.x, b.x), Sub(a.y, b.y), Sub(a.z, b.z));
}

int scaPoint3D(point3Di a, point3Di b)
{
    return Dot3i(a.x, a.y, a.z, b.x, b.y, b.z);
}

int sqaPoint3D(point3Di a)
{
    return Dot3i(a.x, a.y, a.z, a.x, a.y, a.z);
}

// Meaningful while the squared sum fits in an int, that is for lengths up to 46340; beyond that
// the sum has wrapped.
int lenPoint3D(point3Di a)
{
    int sum = sqaPoint3D(a);
    // A negative sum only comes from an overflow; its root would be NaN.
    if (sum < 0)
        return 0;
    // A double holds any int exactly; the cast then drops the fraction, so (1,1,1) has length 1.
    return (int)sqrt((double)sum);
}

point3Di mulPoint3D(point3Di a, int k)
{
    return setPoint3Di(Mul(a.x, k), Mul(a.y, k), Mul(a.z, k));
}

point3Di mulPoint3D(int k, point3Di a)
{
    return mulPoint3D(a, k);
}

point3Di mulPoint3D(point3Di a, const int m[3][3])
{
    return setPoint3Di(Dot3i(a.x, a.y, a.z, m[0][0], m[0][1], m[0][2]),
                       Dot3i(a.x, a.y, a.z, m[1][0], m[1][1], m[1][2]),
                       Dot3i(a.x, a.y, a.z, m[2][0], m[2][1], m[2][2]));
}

// Columns of m again, as in the float version; swapping the arguments selects the transposed
// product.
point3Di mulPoint3D(const int m[3][3], point3Di a)
{
    return setPoint3Di(Dot3i(a.x, a.y, a.z, m[0][0], m[1][0], m[2][0]),
                       Dot3i(a.x, a.y, a.z, m[0][1], m[1][1], m[2][1]),
                       Dot3i(a.x, a.y, a.z, m[0][2], m[1][2], m[2][2]));
}

point2Di setPoint2Di(int x, int y)
{
    point2Di p;
    p.x = x;
    p.y = y;
    return p;
}
