// The core's hot paths, each against a reference measured in the same run:
// - TBearing::Calculate (Vincenty, extended precision, fault rule) against GeographicLib's
//   Inverse (Karney, double) on the same seeded pairs;
// - loading and ordering a generated 100 000-line prefix file, against reading and
//   splitting the same file without ordering it.
#include "RatioReporter.h"

#include "geodesy/Bearing.h"
#include "platform/TextFile.h"
#include "prefixdata/PrefixFile.h"

#include <GeographicLib/Geodesic.hpp>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <random>

namespace {

// Both points are in degrees, as drawn by SeededPairs: latitudes within -90 to 90 and longitudes
// within -180 to 180.
struct Pair
{
    double lat1, lon1, lat2, lon2;
};

// The table is built once, on the first call, and lives until the program ends. Both geodesy
// benchmarks fetch it before their timed loop, so they work through identical pairs and building
// it is not timed.
const std::vector<Pair> &SeededPairs()
{
    static const std::vector<Pair> pairs = [] {
        std::mt19937_64 random(1975);
        // Drawing the sine of the latitude evenly, not the latitude itself, spreads points evenly
        // over a sphere instead of crowding them at the poles. A draw of 0.5 gives asin(0.5) = 30
        // degrees, so half of the northern points fall below 30 degrees.
        std::uniform_real_distribution<double> sinLatitude(-1, 1);
        std::uniform_real_distribution<double> longitude(-180, 180);
        std::vector<Pair> out(4096);
        for (Pair &p : out)
            p = {std::asin(sinLatitude(random)) * 180 / M_PI, longitude(random),
                 std::asin(sinLatitude(random)) * 180 / M_PI, longitude(random)};
        return out;
    }();
    return pairs;
}

void BM_TBearing(benchmark::State &state)
{
    const auto &pairs = SeededPairs();
    std::size_t i = 0;
    for (auto _ : state) {
        // The index wraps after 4096 pairs, so any iteration count is valid.
        const Pair &p = pairs[i++ % pairs.size()];
        TBearing b;
        b.Calculate({p.lat1, p.lon1}, {p.lat2, p.lon2});
        benchmark::DoNotOptimize(b.Distance);
    }
}

void BM_GeographicLib(benchmark::State &state)
{
    const auto &pairs = SeededPairs();
    const GeographicLib::Geodesic &wgs84 = GeographicLib::Geodesic::WGS84();
    std::size_t i = 0;
    for (auto _ : state) {
        const Pair &p = pairs[i++ % pairs.size()];
        double s12, azi1, azi2;
        wgs84.Inverse(p.lat1, p.lon1, p.lat2, p.lon2, s12, azi1, azi2);
        benchmark::DoNotOptimize(s12);
    }
}

// A data file of 100 000 lines with random prefixes, in the file's own grammar.
struct GeneratedFile
{
    // The directory is deleted with this object. It is initialised before the constructor body,
    // which needs its path.
    QTemporaryDir dir;
    GeneratedFile()
    {
        std::mt19937 random(7);
        const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        QByteArray bytes;
        for (int i = 0; i < 100000; ++i) {
            QByteArray prefix;
            // Prefixes have one to four characters, so duplicates are certain to occur among 100
            // 000 lines.
            for (unsigned n = 1 + random() % 4; n > 0; --n)
                prefix += alphabet[random() % 36];
            bytes += prefix + "=Entit\xe9 " + QByteArray::number(i) + ":EU:" +
                     QByteArray::number(int(random() % 180) - 90) + ".5:" +
                     QByteArray::number(int(random() % 360) - 180) + ".25:14:+1\r\n";
        }
        // The local QFile closes when the constructor returns, so its data is flushed before a
        // benchmark reads the directory.
        QFile file(dir.filePath(QStringLiteral("lcxRA.txt")));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};

GeneratedFile &File()
{
    static GeneratedFile file;
    return file;
}

void BM_LoadAndOrder(benchmark::State &state)
{
    for (auto _ : state) {
        // Each pass reads the file afresh, so the ordering never starts from the result of an
        // earlier pass.
        QStringList lines = PrefixFile::Read(File().dir.path());
        const QStringList items = PrefixFile::SortByPrefix(lines);
        benchmark::DoNotOptimize(items.size());
    }
    state.SetLabel("100 000 lines");
}

void BM_LoadOnly(benchmark::State &state)
{
    for (auto _ : state) {
        const QStringList lines = PrefixFile::Read(File().dir.path());
        benchmark::DoNotOptimize(lines.size());
    }
}

} // namespace

BENCHMARK(BM_TBearing);
BENCHMARK(BM_GeographicLib);
// The reporter divides times already converted to each benchmark's unit, so both members of a pair
// must use the same unit or their ratio is off by the conversion factor.
BENCHMARK(BM_LoadAndOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadOnly)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // These names must match the registered ones; a pair with a name that did not run, for example
    // because of a filter, prints no ratio.
    RatioReporter reporter({{"BM_TBearing", "BM_GeographicLib"}, {"BM_LoadAndOrder", "BM_LoadOnly"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
