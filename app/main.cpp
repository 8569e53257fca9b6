#include <cstdio>

int main() {
    std::puts("Sarnel 1D 11.14.4.0: the main window is not part of this build yet.");
    return 0;
}
