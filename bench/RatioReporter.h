#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The console report, followed by the ratio of each benchmark to its reference measured
// in the same run ("TBearing / GeographicLib: 1.23x").
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Each pair: (benchmark name, reference benchmark name).
    explicit RatioReporter(std::vector<std::pair<std::string, std::string>> pairs)
        : m_pairs(std::move(pairs))
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto &[name, reference] : m_pairs) {
            const auto a = m_times.find(name);
            const auto b = m_times.find(reference);
            if (a != m_times.end() && b != m_times.end() && b->second > 0)
                std::printf("ratio %s / %s: %.2fx\n", name.c_str(), reference.c_str(),
                            a->second / b->second);
        }
    }

private:
    std::vector<std::pair<std::string, std::string>> m_pairs;
    std::map<std::string, double> m_times;
};
