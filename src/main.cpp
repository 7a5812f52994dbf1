#include <cstdio>
int main() { std::puts("card-client"); return 0; }
