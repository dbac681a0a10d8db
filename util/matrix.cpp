// 3x3 float matrices. m[i] is column i; (m[0][i], m[1][i], m[2][i]) is line i.
// Every float step is rounded to float, on x87 too (float_steps.h).
#include <qel/util.h>

#include "float_steps.h"

#include <math.h>
#include <string.h>

using qel_util::FAdd;
using qel_util::FDiv;
using qel_util::FMul;
using qel_util::FSub;

// Builds, multiplies, inverts and straightens 3x3 matrices held as three columns, so the nine
// values are given column by column. Results go into caller-supplied arrays, and the multiply and
// the inverse work through a local copy where input and output may be the same array. Vector work
// such as dot and cross products is left to the point3D functions.
void setMatrix3(float m[3][3], float a, float b, float c, float d, float e, float f, float g,
                float h, float i)
{
    m[0][0] = a;
    m[0][1] = b;
    m[0][2] = c;
    m[1][0] = d;
    m[1][1] = e;
    m[1][2] = f;
    m[2][0] = g;
    m[2][1] = h;
    m[2][2] = i;
}

void setMatrix3(float m[3][3], const float src[3][3])
{
    if (m != src)
        memmove(m, src, 9 * sizeof(float));
}

void setMatrix3(float m[3][3], point3D a, point3D b, point3D c)
{
    setMatrix3(m, a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z);
}

void mulMatrix3(const float a[3][3], const float b[3][3], float c[3][3])
{
    // Into a local first, so c may also be one of the operands.
    float r[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            float sum = 0;
            for (int k = 0; k < 3; ++k)
                sum = FAdd(sum, FMul(a[i][k], b[k][j]));
            r[i][j] = sum;
        }
    }
    setMatrix3(c, r);
}

namespace {

// Gauss-Jordan on lines of m and inv (distinct), inv set to the identity first.
bool Invert(float m[3][3], float inv[3][3])
{
    setMatrix3(inv, 1, 0, 0, 0, 1, 0, 0, 0, 1);
    for (int i = 0; i < 3; ++i) {
        // The first nonzero candidate, not the largest: NaN counts as nonzero.
        int k = i;
        while (k < 3 && m[i][k] == 0)
            ++k;
        if (k == 3)
            return false;
        if (k != i) {
            for (int c = 0; c < 3; ++c) {
                swapFloat(&m[c][k], &m[c][i]);
                swapFloat(&inv[c][k], &inv[c][i]);
            }
        }
        float s = FDiv(1, m[i][i]);
        for (int c = 0; c < 3; ++c) {
            m[c][i] = FMul(m[c][i], s);
            inv[c][i] = FMul(inv[c][i], s);
        }
        m[i][i] = 1;
        for (int j = 0; j < 3; ++j) {
            if (j == i)
                continue;
            float f = m[i][j];
            for (int c = 0; c < 3; ++c) {
                m[c][j] = FSub(m[c][j], FMul(m[c][i], f));
                inv[c][j] = FSub(inv[c][j], FMul(inv[c][i], f));
            }
        }
    }
    return true;
}

} // namespace

// With distinct arrays m is used as the work space and does not keep its values. On false, inv
// holds a half-finished reduction and must not be used.
bool invMatrix3(float m[3][3], float inv[3][3])
{
    if (m != inv)
        return Invert(m, inv);
    // Setting inv to the identity would wipe m: reduce a copy instead.
    float work[3][3];
    setMatrix3(work, m);
    return Invert(work, inv);
}

point3D columnOf(const float m[3][3], int i)
{
    if (i < 0 || i > 2)
        return setPoint3D(0, 0, 0);
    return setPoint3D(m[i][0], m[i][1], m[i][2]);
}

point3D lineOf(const float m[3][3], int i)
{
    if (i < 0 || i > 2)
        return setPoint3D(0, 0, 0);
    return setPoint3D(m[0][i], m[1][i], m[2][i]);
}

void sharpMatrix3(float m[3][3])
{
    point3D a = columnOf(m, 0);
    point3D b = columnOf(m, 1);
    point3D c = columnOf(m, 2);
    float ab = scaPoint3D(a, b);
    float ac = scaPoint3D(a, c);
    float bc = scaPoint3D(b, c);
    float e = FAdd(FAdd(fabsf(ab), fabsf(ac)), fabsf(bc));
    if (e > 1e-6) {
        c = mulPoint3D(a, b);
        a = mulPoint3D(b, c);
    }
    setMatrix3(m, a, b, c);
}

void normMatrix3(float m[3][3])
{
    point3D a = normPoint3D(columnOf(m, 0));
    point3D b = normPoint3D(columnOf(m, 1));
    point3D c = normPoint3D(columnOf(m, 2));
    setMatrix3(m, a, b, c);
}

void setMatrix3i(int m[3][3], int a, int b, int c, int d, int e, int f, int g, int h, int i)
{
    m[0][0] = a;
    m[0][1] = b;
    m[0][2] = c;
    m[1][0] = d;
    m[1][1] = e;
    m[1][2] = f;
    m[2][0] = g;
    m[2][1] = h;
    m[2][2] = i;
}

// Caps from above only: limitAt(-5, 3) stays -5.
float limitAt(float v, float limit)
{
    return v > limit ? limit : v;
}

int limitAti(int v, int limit)
{
    return v > limit ? limit : v;
}
