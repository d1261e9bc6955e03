int main() {} // UNBUILT
