#pragma once

class BenchApplication;

// Every benchmark program shares main() (BenchMain.cpp): it makes the application with the
// program's bitmaps and calls the program's BenchProgram, which prepares its run, registers its
// benchmarks and returns application.RunBenchmarks(). What BenchProgram makes is gone before the
// application is, as widgets must be.
int BenchProgram(BenchApplication& application);

// A program that starts itself again as a child defines BenchChild: given the command line before
// any application exists, it runs the child and returns its exit code when the line asks for one,
// else -1. The other programs leave it undefined.
[[gnu::weak]] int BenchChild(int argc, char** argv);
