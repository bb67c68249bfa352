// A program that does nothing, for a check that links a library whole.
int main() {
    return 0;
}
