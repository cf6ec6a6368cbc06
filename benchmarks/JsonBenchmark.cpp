#include <sys/resource.h>

#include "Benchmark.h"
#include "data/ConfigData.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace {

/// An items table as the game reads it, of that many rows.
std::string ItemsTable(int rows) {
    std::string text = R"({"items":[)";
    for (int row = 0; row < rows; ++row) {
        if (row > 0) text += ',';
        text += fmt::format(R"({{"prefabID":"ITEM_GS_Bench_{}","function":"Grounded","levelUnlock":"{}",)"
                            R"("cost":"{}","beauty":"{}"}})",
                            row, row % 30, 50 + row % 700, 10 + row % 40);
    }
    return text + "]}";
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// A table of 25k, 50k and 100k rows, read alone and as a configuration table. Each time per row stays the same as the
/// table grows, and the peak memory grows by about the size of the text and its values.
Json MeasureParsing() {
    Json figures = Json::Object();
    for (const int rows : {25'000, 50'000, 100'000}) {
        const std::string text = ItemsTable(rows);
        const double parseMicroseconds = MicrosecondsPerCall(1, [&] { Json::Parse(text); });
        const double tableMicroseconds = MicrosecondsPerCall(1, [&] {
            ConfigData table;
            table.Init(text, {"prefabID"}, "");
        });
        figures.Set(fmt::format("rows{}k", rows / 1000),
                    Json::Object({{"megabytes", std::round(static_cast<double>(text.size()) / 1e5) / 10},
                                  {"parseMs", std::round(parseMicroseconds / 100) / 10},
                                  {"parseNsPerRow", RoundToInt(parseMicroseconds * 1000 / rows)},
                                  {"tableMs", std::round(tableMicroseconds / 100) / 10},
                                  {"tableNsPerRow", RoundToInt(tableMicroseconds * 1000 / rows)},
                                  {"peakRssMb", RoundToInt(PeakResidentMegabytes())}}));
    }
    return figures;
}

const Benchmark parsing("jsonParsing", MeasureParsing);

}  // namespace
