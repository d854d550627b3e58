// Speed is judged against a baseline of the same run, so that it holds on any machine.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

/// Declares that the benchmark `name` may take at most `limit` times as long as `baseline`:
///
///     BENCHMARK(bareDecode);
///     BENCHMARK(stepImage);
///     const Budget stepping("stepImage", "bareDecode", 3);
struct Budget {
    Budget(std::string name, std::string baseline, double limit);

    std::string name;
    std::string baseline;
    double limit;
};
