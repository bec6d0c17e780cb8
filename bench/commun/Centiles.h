#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

// The value below which the fraction p of sorted durations lies (the largest for p = 1).
inline double Centile(const std::vector<double>& tries, double p)
{
    return tries[std::min(tries.size() - 1, static_cast<std::size_t>(p * static_cast<double>(tries.size())))];
}

// Sorts the durations and reports p50, p99, p99.9 and max as counters named after `unite`.
inline void CompteursCentiles(benchmark::State& etat, std::vector<double>& durees, const std::string& unite = "us")
{
    std::sort(durees.begin(), durees.end());
    etat.counters["p50_" + unite] = Centile(durees, 0.5);
    etat.counters["p99_" + unite] = Centile(durees, 0.99);
    etat.counters["p99.9_" + unite] = Centile(durees, 0.999);
    etat.counters["max_" + unite] = durees.back();
}
