/// \file
/// qel utilities: the pointer list, the directory lister, vectors and 3x3
/// matrices.
///
/// ~~~
///   [SECTION] Pointer list
///     ListNode, List ............... doubly linked list of void*, newest first
///   [SECTION] Directory lister
///     QEL_DirLister ................ names in the working directory (or a given folder) with a suffix
///   [SECTION] Vectors
///     point3D, point2D,
///     point3Di, point2Di ........... float and int vectors
///     setPoint3D ... normPoint3D ... float 3-vector functions
///     setPoint2D, scaPoint2D ....... float 2-vector functions
///     setPoint3Di ... mulPoint3D ... int 3-vector functions (same names, int types)
///     setPoint2Di .................. int 2-vector builder
///   [SECTION] 3x3 matrices
///     setMatrix3 ... normMatrix3 ... 3x3 float matrices (m[i] is column i)
///     setMatrix3i .................. 3x3 int matrix filler
///   [SECTION] Scalar helpers
///     limitAt, limitAti, swapFloat . small scalar helpers
///   [SECTION] Built-in files
///     QEL_GetBuiltinFile ........... the bytes of a shipped look file built into the library
/// ~~~
///
/// The list owns its nodes, never the elements. Vector and matrix functions are
/// pure single-precision formulas; none of them checks its input.
#ifndef QEL_UTIL_H
#define QEL_UTIL_H

#include <dirent.h>
#include <stddef.h>

// ---------------------------------------------------------------------------
// [SECTION] Pointer list
// ---------------------------------------------------------------------------

/// One link of a List; the layout is public so owners can walk it from GetHead.
struct ListNode {
    void* element;   ///< the stored pointer, never dereferenced by the list
    ListNode* prev;  ///< node nearer the head, null on the first node
    ListNode* next;  ///< node nearer the tail, null on the last node
};

/// Doubly linked list of untyped pointers, newest first: AddElement puts an
/// element at the head, so position 0 is the element added last.
class List {
public:
    ListNode* head;  ///< first node, null when empty
    ListNode* tail;  ///< last node, null when empty
    int count;       ///< number of nodes

    /// An empty list.
    List();
    /// Deletes the nodes; the elements are left alone.
    ~List();

    /// Puts element in front of the head; nothing is added if no node can be allocated.
    void AddElement(void* element);
    /// Removes the first node (from the head) holding element; no match changes nothing.
    void DeleteElement(void* element);
    /// True when some node holds element (pointer identity).
    bool IsElementInList(void* element);
    /// Clears target, then adds this list's elements to it, so it holds them
    /// reversed; target == this reverses in place; a null target does nothing.
    void Duplicate(List* target);
    /// Deletes every node; the elements are left alone.
    void Clear();
    /// Element at position n from the head; n at or past the end gives the tail's
    /// element; a negative n or an empty list gives null.
    void* GetElementN(int n);
    /// First node, or null when empty.
    ListNode* GetHead() { return head; }
    /// Number of elements.
    int GetNbElement() { return count; }
    /// True when the list holds no node.
    bool IsEmpty() { return head == 0 && tail == 0; }

    /// Not copyable: a copy would share the nodes and delete them twice.
    List(const List&) = delete;
    List& operator=(const List&) = delete;
};

// ---------------------------------------------------------------------------
// [SECTION] Directory lister
// ---------------------------------------------------------------------------

/// Hands out, one at a time, the names in the working directory ("./"), or
/// in a folder given by path, that end with a suffix. A directory that cannot
/// be opened lists as empty. The lister never changes the working directory.
class QEL_DirLister {
public:
    char* suffix;          ///< own copy of the suffix (malloc'ed)
    DIR* dir;              ///< stream of the folder, null when it could not be opened
    struct dirent* entry;  ///< entry read last, owned by the stream
    char* folder;          ///< own copy of the folder's path (malloc'ed); null for "./"

    /// Copies suffix (null counts as "", matching every name) and opens "./".
    explicit QEL_DirLister(const char* suffix);
    /// Copies suffix as above and opens the folder at path (null or "": "./"),
    /// relative to the working directory unless it starts with '/'.
    QEL_DirLister(const char* suffix, const char* path);
    /// Closes the stream and frees the suffix copy.
    ~QEL_DirLister();

    /// Next name ending with the suffix (case-sensitive, "." and ".." included),
    /// valid until the next call or destruction; null when none is left.
    char* GetNextName();
    /// True when the entry GetNextName gave last is a folder, symbolic links
    /// followed (a link that leads nowhere, or round in a loop, is not);
    /// false before the first name and after the last.
    bool IsFolder();

    /// Not copyable: a copy would close the stream and free the suffix twice.
    QEL_DirLister(const QEL_DirLister&) = delete;
    QEL_DirLister& operator=(const QEL_DirLister&) = delete;
};

// ---------------------------------------------------------------------------
// [SECTION] Vectors
// ---------------------------------------------------------------------------

/// Float 3-D vector or point.
struct point3D {
    /// The components. @{
    float x, y, z;
    /// @}
};
/// Float 2-D vector or point.
struct point2D {
    /// The components. @{
    float x, y;
    /// @}
};
/// Int 3-D vector.
struct point3Di {
    /// The components. @{
    int x, y, z;
    /// @}
};
/// Int 2-D vector.
struct point2Di {
    /// The components. @{
    int x, y;
    /// @}
};

/// (x, y, z).
point3D setPoint3D(float x, float y, float z);
/// a + b.
point3D addPoint3D(point3D a, point3D b);
/// (a + b) + c, added in that order.
point3D addPoints3D(point3D a, point3D b, point3D c);
/// a - b.
point3D difPoint3D(point3D a, point3D b);
/// Dot product a . b.
float scaPoint3D(point3D a, point3D b);
/// Squared length a . a.
float sqaPoint3D(point3D a);
/// Length: square root (in double) of a . a, rounded to float.
float lenPoint3D(point3D a);
/// a scaled by s.
point3D mulPoint3D(point3D a, float s);
/// a scaled by s.
point3D mulPoint3D(float s, point3D a);
/// Cross product a x b.
point3D mulPoint3D(point3D a, point3D b);
/// Component i = a . m[i] (a against each column).
point3D mulPoint3D(point3D a, const float m[3][3]);
/// Component i = a . (m[0][i], m[1][i], m[2][i]) (a against each line).
point3D mulPoint3D(const float m[3][3], point3D a);
/// a / |a|; the zero vector gives not-a-number components.
point3D normPoint3D(point3D a);

/// (x, y).
point2D setPoint2D(float x, float y);
/// Dot product a . b.
float scaPoint2D(point2D a, point2D b);

/// p truncated toward zero (NaN gives 0, values past the int range saturate).
point3Di setPoint3Di(point3D p);
/// s * p truncated toward zero, as above.
point3Di setPoint3Di(point3D p, float s);
/// s * p truncated toward zero, as above.
point3Di setPoint3Di(float s, point3D p);
/// (x, y, z).
point3Di setPoint3Di(int x, int y, int z);
/// a + b.
point3Di addPoint3D(point3Di a, point3Di b);
/// a + b + c.
point3Di addPoints3D(point3Di a, point3Di b, point3Di c);
/// a - b.
point3Di difPoint3D(point3Di a, point3Di b);
/// Dot product in int.
int scaPoint3D(point3Di a, point3Di b);
/// Squared length in int.
int sqaPoint3D(point3Di a);
/// Truncated square root of the int squared length (0 if that sum overflowed).
int lenPoint3D(point3Di a);
/// a scaled by k.
point3Di mulPoint3D(point3Di a, int k);
/// a scaled by k.
point3Di mulPoint3D(int k, point3Di a);
/// Component i = a . m[i].
point3Di mulPoint3D(point3Di a, const int m[3][3]);
/// Component i = a . (m[0][i], m[1][i], m[2][i]).
point3Di mulPoint3D(const int m[3][3], point3Di a);

/// (x, y).
point2Di setPoint2Di(int x, int y);

// Int arithmetic wraps on overflow instead of being undefined; results
// outside the int range carry no meaning.

// ---------------------------------------------------------------------------
// [SECTION] 3x3 matrices
// ---------------------------------------------------------------------------

// m[i] = (m[i][0], m[i][1], m[i][2]) is column i, (m[0][i], m[1][i], m[2][i])
// is line i.

/// Stores the nine values in memory order: m[0] = (a, b, c), m[1] = (d, e, f), m[2] = (g, h, i).
void setMatrix3(float m[3][3], float a, float b, float c, float d, float e, float f, float g,
                float h, float i);
/// Copies src into m.
void setMatrix3(float m[3][3], const float src[3][3]);
/// Columns: m[0] = a, m[1] = b, m[2] = c.
void setMatrix3(float m[3][3], point3D a, point3D b, point3D c);
/// c[i][j] = sum over k of a[i][k] * b[k][j]; c may be a or b.
void mulMatrix3(const float a[3][3], const float b[3][3], float c[3][3]);
/// inv = inverse of m by Gauss-Jordan on lines with the first nonzero pivot; m
/// is reduced to the identity; false (both left partly transformed) when no
/// pivot is found. inv may be m.
bool invMatrix3(float m[3][3], float inv[3][3]);
/// Column i as a vector; an index outside 0..2 gives (0, 0, 0).
point3D columnOf(const float m[3][3], int i);
/// Line i as a vector; an index outside 0..2 gives (0, 0, 0).
point3D lineOf(const float m[3][3], int i);
/// Makes the columns orthogonal when their pairwise dot products add up to more
/// than 1e-6: column 2 = col0 x col1, then column 0 = col1 x col2 (not normalised).
void sharpMatrix3(float m[3][3]);
/// Scales each column to length 1; a zero column becomes not-a-number.
void normMatrix3(float m[3][3]);
/// Stores the nine ints in memory order, as setMatrix3.
void setMatrix3i(int m[3][3], int a, int b, int c, int d, int e, int f, int g, int h, int i);

// ---------------------------------------------------------------------------
// [SECTION] Scalar helpers
// ---------------------------------------------------------------------------

/// v, or limit when v > limit (unordered values give v).
float limitAt(float v, float limit);
/// v, or limit when v > limit.
int limitAti(int v, int limit);

/// Exchanges *a and *b.
inline void swapFloat(float* a, float* b)
{
    float t = *a;
    *a = *b;
    *b = t;
}

// ---------------------------------------------------------------------------
// [SECTION] Built-in files
// ---------------------------------------------------------------------------

/// The bytes of a shipped look file built into the library, by its name in
/// share/qel: "font.spr", "font-small.spr", "default.theme", "light.theme",
/// "dark.theme" or "background.bmp". They are the installed file's bytes,
/// read-only and alive as long as the library is loaded; *size (when size is
/// not null) gets their number. Null for any other name, with *size 0.
const void* QEL_GetBuiltinFile(const char* name, size_t* size);

#endif
