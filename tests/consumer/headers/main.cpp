// The program that links one translation unit per public header
// (tests/consumer/headers/<header>.cpp, each including only that header):
// built, it shows that every header compiles alone and that together they
// define nothing twice. It runs nothing of theirs.
int main()
{
    return 0;
}
