#include "engine/render/Bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>

#include "engine/base/Math.h"
#include "engine/render/BakedData.h"

namespace {

constexpr int channelCount = sizeof(Pixel);
constexpr int largestSide = 8192;

uint8_t ToByte(float channel) { return channel > 0 ? static_cast<uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0; }

uint8_t* BitmapBytesOf(Pixel* pixels) { return reinterpret_cast<uint8_t*>(pixels); }

constexpr int shrinkBits = 8;
/// From this many pixels on, a picture is shrunk in bands, at most this many at once.
constexpr long bandedPixels = 1 << 18;
constexpr int mostBands = 4;

// Fixed by the size alone, for the baked data must not depend on the machine that bakes it.
int PackedBandsOf(int width, int height) {
    return static_cast<long>(width) * height >= bandedPixels ? std::min(mostBands, height) : 1;
}

/// The pixels of a line that one pixel of a shorter line covers, each with the share it covers, out of 256.
struct ShrinkTap {
    int first = 0;
    int count = 0;
    std::array<float, 16> weights{};
};

// A pixel's four channels at a time, and apart, so that the compiler knows that the two never overlap and adds all
// four at once.
void AddWeighted(float* __restrict sums, const float* __restrict values, size_t count, float weight) {
    for (size_t i = 0; i + 4 <= count; i += 4) {
        sums[i] += values[i] * weight;
        sums[i + 1] += values[i + 1] * weight;
        sums[i + 2] += values[i + 2] * weight;
        sums[i + 3] += values[i + 3] * weight;
    }
}

// A line more than sixteen times as long would need more taps than a pixel has; its last pixels count for nothing.
std::vector<ShrinkTap> ShrinkTaps(int length, int newLength) {
    const double step = static_cast<double>(length) / newLength;
    std::vector<ShrinkTap> taps(newLength);
    for (int i = 0; i < newLength; ++i) {
        const double start = i * step;
        const double end = std::min((i + 1) * step, static_cast<double>(length));
        ShrinkTap& tap = taps[i];
        tap.first = static_cast<int>(start);
        int total = 0;
        for (int j = tap.first; j < end && tap.count < static_cast<int>(tap.weights.size()); ++j) {
            const double covered = std::min(end, j + 1.0) - std::max(start, static_cast<double>(j));
            const long weight = std::lround(covered / step * (1 << shrinkBits));
            tap.weights[tap.count++] = static_cast<float>(weight);
            total += static_cast<int>(weight);
        }
        // The shares must add up exactly, or a flat colour would come out lighter or darker.
        const auto largest = std::max_element(tap.weights.begin(), tap.weights.begin() + tap.count);
        *largest += static_cast<float>((1 << shrinkBits) - total);
    }
    return taps;
}

/// Makes rows [firstRow, endRow) of a shrunk picture. Bands made apart compute the source rows that they share each
/// on their own, in the same way, so the result does not depend on how the rows were shared out.
/// `sourceRow(y)` gives a row of the source; each is asked for once, upwards.
/// `targetRow(y)` gives the cleared row of the result to write, each once, upwards.
template <class SourceRow, class TargetRow>
void ShrinkRows(int sourceWidth, int sourceHeight, SourceRow&& sourceRow, const std::vector<ShrinkTap>& columns,
                const std::vector<ShrinkTap>& rows, int firstRow, int endRow, int newWidth, TargetRow&& targetRow) {
    // Each row is premultiplied and shrunk across once, as the rows of the result that it touches are made.
    std::vector<std::vector<float>> across(sourceHeight);
    std::vector<float> premultiplied(static_cast<size_t>(sourceWidth) * channelCount);
    const auto acrossRow = [&](int y) -> const std::vector<float>& {
        std::vector<float>& done = across[y];
        if (!done.empty()) return done;
        const Pixel* from = sourceRow(y);
        for (int x = 0; x < sourceWidth; ++x) {
            const float alpha = from[x].a;
            premultiplied[x * 4] = from[x].r * alpha;
            premultiplied[x * 4 + 1] = from[x].g * alpha;
            premultiplied[x * 4 + 2] = from[x].b * alpha;
            premultiplied[x * 4 + 3] = alpha * 255;
        }
        done.resize(static_cast<size_t>(newWidth) * channelCount);
        for (int x = 0; x < newWidth; ++x) {
            const ShrinkTap& tap = columns[x];
            const float* in = premultiplied.data() + static_cast<size_t>(tap.first) * channelCount;
            float* out = done.data() + static_cast<size_t>(x) * channelCount;
            for (int i = 0; i < tap.count; ++i, in += channelCount) AddWeighted(out, in, channelCount, tap.weights[i]);
        }
        return done;
    };

    // A sum is at most 255 * 255 * 256 * 256, which a float holds to within a few parts in a million.
    std::vector<float> sums(static_cast<size_t>(newWidth) * channelCount);
    for (int y = firstRow; y < endRow; ++y) {
        std::ranges::fill(sums, 0.0f);
        for (int tap = 0; tap < rows[y].count; ++tap) {
            AddWeighted(sums.data(), acrossRow(rows[y].first + tap).data(), sums.size(), rows[y].weights[tap]);
        }
        if (y > firstRow) {
            for (int below = rows[y - 1].first; below < rows[y].first; ++below)
                std::vector<float>().swap(across[below]);
        }
        Pixel* target = targetRow(y);
        for (int x = 0; x < newWidth; ++x) {
            const auto mean = [&](int channel) {
                return static_cast<uint32_t>(sums[x * 4 + channel] / (1 << (2 * shrinkBits)) + 0.5f);
            };
            const uint32_t alpha = mean(3);  // out of 255 * 255
            if (alpha == 0) continue;
            if (alpha == 255 * 255) {
                const auto opaque = [&](int channel) { return static_cast<uint8_t>((mean(channel) + 127) / 255); };
                target[x] = {opaque(0), opaque(1), opaque(2), 255};
                continue;
            }
            const auto straight = [&](int channel) {
                return static_cast<uint8_t>(std::min<uint32_t>((mean(channel) * 255 + alpha / 2) / alpha, 255));
            };
            target[x] = {straight(0), straight(1), straight(2), static_cast<uint8_t>((alpha + 127) / 255)};
        }
    }
}

void ShrinkBitmapRows(const Bitmap& source, const std::vector<ShrinkTap>& columns, const std::vector<ShrinkTap>& rows,
                      int firstRow, int endRow, Bitmap& shrunk) {
    ShrinkRows(
        source.Width(), source.Height(), [&](int y) { return source.Row(y); }, columns, rows, firstRow, endRow,
        shrunk.Width(), [&](int y) { return shrunk.Row(y); });
}

/// The rows of a baked picture, read upwards from the first row of one band and on into the bands above, inflated a
/// row at a time so that no more than a row of it is ever whole.
class PackedRows {
public:
    PackedRows(const std::vector<std::string>& bands, int width, int height, int band)
        : bands(bands), height(height), stride(static_cast<size_t>(width) * channelCount), row(width), stored(stride) {
        Open(band);
    }
    PackedRows(const PackedRows&) = delete;
    PackedRows& operator=(const PackedRows&) = delete;
    ~PackedRows() { Close(); }

    int NextRow() const { return nextRow; }

    /// Row `NextRow()`, or null if the data is damaged there.
    const Pixel* Next() {
        if (damaged || nextRow >= height) return nullptr;
        if (nextRow == bandEnd && !(FinishBand() && Open(band + 1))) return nullptr;
        stream.next_out = stored.data();
        stream.avail_out = static_cast<uInt>(stride);
        while (stream.avail_out > 0) {
            const int status = inflate(&stream, Z_NO_FLUSH);
            if (status == Z_STREAM_END && stream.avail_out == 0) break;
            if (status != Z_OK) {
                Fail();
                return nullptr;
            }
        }
        uint8_t* bytes = BitmapBytesOf(row.data());
        if (nextRow == bandFirst) {
            std::copy(stored.begin(), stored.end(), bytes);
        } else {
            for (size_t i = 0; i < stride; ++i) bytes[i] += stored[i];
        }
        ++nextRow;
        return row.data();
    }

    /// Reads the rest of the band that it is in, and says whether that band came out whole, to its last byte.
    bool FinishBand() {
        while (!damaged && nextRow < bandEnd) Next();
        if (damaged) return false;
        uint8_t spare = 0;
        stream.next_out = &spare;
        stream.avail_out = 1;
        int status = Z_OK;
        while (status == Z_OK && stream.avail_out == 1) status = inflate(&stream, Z_NO_FLUSH);
        return status == Z_STREAM_END && stream.avail_out == 1 ? true : Fail();
    }

private:
    bool Open(int newBand) {
        Close();
        const int bandCount = static_cast<int>(bands.size());
        if (newBand >= bandCount) return Fail();
        band = newBand;
        bandFirst = height * band / bandCount;
        bandEnd = height * (band + 1) / bandCount;
        nextRow = bandFirst;
        stream = {};
        if (inflateInit(&stream) != Z_OK) return Fail();
        open = true;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bands[band].data()));
        stream.avail_in = static_cast<uInt>(bands[band].size());
        return true;
    }

    void Close() {
        if (open) inflateEnd(&stream);
        open = false;
    }

    bool Fail() {
        damaged = true;
        return false;
    }

    const std::vector<std::string>& bands;
    int height;
    size_t stride;
    std::vector<Pixel> row;
    std::vector<uint8_t> stored;
    z_stream stream{};
    bool open = false;
    bool damaged = false;
    int band = 0;
    int bandFirst = 0;
    int bandEnd = 0;
    int nextRow = 0;
};

void ReadPacked(std::string_view bytes, int& width, int& height, std::vector<std::string>& bands) {
    ReadBaked(bytes, width, height, bands);
    if (width > largestSide || height > largestSide) throw std::runtime_error("the picture is too large");
    if (bands.empty() || static_cast<int>(bands.size()) > std::max(height, 1)) {
        throw std::runtime_error("the picture is damaged");
    }
}

// The first row of the shrunk picture that a band's source rows begin: each band makes the rows from there to the
// next band's first.
int FirstShrunkRowOf(const std::vector<ShrinkTap>& rows, int height, int bandCount, int band) {
    const int firstSourceRow = height * band / bandCount;
    return static_cast<int>(
        std::ranges::partition_point(rows, [&](const ShrinkTap& tap) { return tap.first < firstSourceRow; }) -
        rows.begin());
}

// A band's source rows as the shrinking reads them: rows that no tap reads, past a picture shrunk more than sixteen
// times, are passed over, and a row past damage reads as clear.
class ShrinkSource {
public:
    ShrinkSource(const std::vector<std::string>& bands, int width, int height, int band)
        : source(bands, width, height, band), clear(width) {}

    const Pixel* Row(int y) {
        while (readable && source.NextRow() < y) readable = source.Next() != nullptr;
        const Pixel* row = readable ? source.Next() : nullptr;
        readable = row != nullptr;
        return row ? row : clear.data();
    }

    /// Its own band must be read to its end, whether or not the last rows were needed, to tell that it is whole.
    bool IsWhole(int bandEnd) { return readable && (source.NextRow() > bandEnd || source.FinishBand()); }

private:
    PackedRows source;
    const std::vector<Pixel> clear;
    bool readable = true;
};

// Runs `unpackBand` for every band at once, the first on this thread. Each marks its band in `whole` once it came out
// whole, since a thread must not throw; the picture is damaged if any did not.
template <typename UnpackBand>
void UnpackAllBands(int bandCount, std::vector<char>& whole, const UnpackBand& unpackBand) {
    std::vector<std::thread> helpers;
    for (int band = 1; band < bandCount; ++band) helpers.emplace_back(unpackBand, band);
    unpackBand(0);
    for (std::thread& helper : helpers) helper.join();
    if (std::ranges::find(whole, 0) != whole.end()) throw std::runtime_error("the picture is damaged");
}

}  // namespace

Pixel Pixel::From(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Color Pixel::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<size_t>(this->width) * this->height, fill) {}

std::optional<Bitmap> Bitmap::FromImageFile(std::string_view bytes) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, channelCount),
        stbi_image_free);
    if (!decoded) return std::nullopt;

    Bitmap bitmap(width, height);
    const size_t stride = static_cast<size_t>(width) * channelCount;
    for (int y = 0; y < height; ++y) {
        std::copy_n(decoded.get() + y * stride, stride, BitmapBytesOf(bitmap.Row(height - 1 - y)));
    }
    return bitmap;
}

std::string Bitmap::ToPng() const {
    std::string png;
    if (IsEmpty()) return png;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &png, width, height, channelCount, Row(height - 1), -width * channelCount);
    return png;
}

// Each row is stored as its difference from the row below, which turns gradients into runs that deflate well. A large
// picture is stored in bands that start afresh, each deflated on its own, so that they can be unpacked side by side.
std::string Bitmap::Pack() const {
    const int bandCount = PackedBandsOf(width, height);
    std::vector<std::string> bands;
    for (int band = 0; band < bandCount; ++band) {
        const int first = height * band / bandCount;
        const int end = height * (band + 1) / bandCount;
        std::vector<Pixel> differences(pixels.begin() + static_cast<ptrdiff_t>(first) * width,
                                       pixels.begin() + static_cast<ptrdiff_t>(end) * width);
        uint8_t* bytes = BitmapBytesOf(differences.data());
        const size_t size = differences.size() * channelCount;
        const size_t stride = static_cast<size_t>(width) * channelCount;
        for (size_t i = size; i-- > stride;) bytes[i] -= bytes[i - stride];

        uLongf packedSize = compressBound(size);
        std::string packed(packedSize, '\0');
        if (compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, bytes, size) != Z_OK) {
            throw std::runtime_error("cannot pack the picture");
        }
        packed.resize(packedSize);
        bands.push_back(std::move(packed));
    }
    return WriteBaked(width, height, bands);
}

Bitmap Bitmap::Unpack(std::string_view bytes) {
    int width = 0;
    int height = 0;
    std::vector<std::string> bands;
    ReadPacked(bytes, width, height, bands);

    Bitmap bitmap(width, height);
    const int bandCount = static_cast<int>(bands.size());
    std::vector<char> whole(bandCount, 0);
    const auto unpackBand = [&](int band) {
        const int first = height * band / bandCount;
        const int end = height * (band + 1) / bandCount;
        const uLongf expected = static_cast<uLongf>(end - first) * bitmap.width * channelCount;
        uLongf size = expected;
        const auto* source = reinterpret_cast<const Bytef*>(bands[band].data());
        if (uncompress(BitmapBytesOf(bitmap.Row(first)), &size, source, bands[band].size()) != Z_OK ||
            size != expected) {
            return;
        }
        const int stride = bitmap.width * channelCount;
        for (int y = first + 1; y < end; ++y) {
            uint8_t* row = BitmapBytesOf(bitmap.Row(y));
            const uint8_t* below = BitmapBytesOf(bitmap.Row(y - 1));
            for (int i = 0; i < stride; ++i) row[i] += below[i];
        }
        whole[band] = 1;
    };
    UnpackAllBands(bandCount, whole, unpackBand);
    return bitmap;
}

// One row at a time, on this thread: what it saves is the whole picture, not time.
void Bitmap::UnpackInRuns(std::string_view bytes, int runRows,
                          const std::function<void(int firstRow, Bitmap& rows)>& take) {
    int width = 0;
    int height = 0;
    std::vector<std::string> bands;
    ReadPacked(bytes, width, height, bands);
    if (width == 0 || height == 0) return;
    runRows = std::max(runRows, 1);
    PackedRows source(bands, width, height, 0);
    for (int first = 0; first < height; first += runRows) {
        Bitmap run(width, std::min(runRows, height - first));
        for (int y = 0; y < run.height; ++y) {
            const Pixel* row = source.Next();
            if (!row) throw std::runtime_error("the picture is damaged");
            std::copy_n(row, width, run.Row(y));
        }
        take(first, run);
    }
    if (!source.FinishBand()) throw std::runtime_error("the picture is damaged");
}

// Each band of the baked data makes the rows of the result whose first rows it holds, side by side with the others,
// and reads on into the band above for the rows that they share. The rows come out as `Shrunk` makes them.
Bitmap Bitmap::UnpackShrunk(std::string_view bytes, int newWidth, int newHeight) {
    int width = 0;
    int height = 0;
    std::vector<std::string> bands;
    ReadPacked(bytes, width, height, bands);
    newWidth = Clamp(newWidth, 1, std::max(width, 1));
    newHeight = Clamp(newHeight, 1, std::max(height, 1));
    if (width == 0 || height == 0 || (newWidth == width && newHeight == height)) return Unpack(bytes);
    const std::vector<ShrinkTap> columns = ShrinkTaps(width, newWidth);
    const std::vector<ShrinkTap> rows = ShrinkTaps(height, newHeight);

    Bitmap shrunk(newWidth, newHeight);
    const int bandCount = static_cast<int>(bands.size());
    std::vector<char> whole(bandCount, 0);
    const auto shrinkBand = [&](int band) {
        ShrinkSource source(bands, width, height, band);
        ShrinkRows(
            width, height, [&](int y) { return source.Row(y); }, columns, rows,
            FirstShrunkRowOf(rows, height, bandCount, band), FirstShrunkRowOf(rows, height, bandCount, band + 1),
            newWidth, [&](int y) { return shrunk.Row(y); });
        if (source.IsWhole(height * (band + 1) / bandCount)) whole[band] = 1;
    };
    UnpackAllBands(bandCount, whole, shrinkBand);
    return shrunk;
}

// Each band makes its rows as `UnpackShrunk` does, side by side with the others, and hands each run that it fills to
// the calling thread, which takes them in the order they come. A band waits while a few of its runs are not taken.
void Bitmap::UnpackShrunkInRuns(std::string_view bytes, int newWidth, int newHeight, int runRows,
                                const std::function<void(int firstRow, Bitmap& rows)>& take) {
    int width = 0;
    int height = 0;
    std::vector<std::string> bands;
    ReadPacked(bytes, width, height, bands);
    if (width == 0 || height == 0) return;
    newWidth = Clamp(newWidth, 1, width);
    newHeight = Clamp(newHeight, 1, height);
    if (newWidth == width && newHeight == height) return UnpackInRuns(bytes, runRows, take);
    const std::vector<ShrinkTap> columns = ShrinkTaps(width, newWidth);
    const std::vector<ShrinkTap> rows = ShrinkTaps(height, newHeight);
    runRows = std::max(runRows, 1);
    const int bandCount = static_cast<int>(bands.size());

    constexpr size_t mostWaitingRuns = 2;
    struct Run {
        int firstRow = 0;
        Bitmap rows;
    };
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::deque<Run>> made(bandCount);
    int bandsUnderWay = bandCount;
    bool isStopped = false;
    std::vector<char> whole(bandCount, 0);
    const auto hand = [&](int band, Run run) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return isStopped || made[band].size() < mostWaitingRuns; });
        made[band].push_back(std::move(run));
        changed.notify_all();
    };
    const auto shrinkBand = [&](int band) {
        const int first = FirstShrunkRowOf(rows, height, bandCount, band);
        const int end = FirstShrunkRowOf(rows, height, bandCount, band + 1);
        ShrinkSource source(bands, width, height, band);
        Run run{first, Bitmap(newWidth, std::min(runRows, end - first))};
        const auto targetRow = [&](int y) {
            if (y - run.firstRow == run.rows.Height()) {
                hand(band, std::exchange(run, Run{y, Bitmap(newWidth, std::min(runRows, end - y))}));
            }
            return run.rows.Row(y - run.firstRow);
        };
        ShrinkRows(
            width, height, [&](int y) { return source.Row(y); }, columns, rows, first, end, newWidth, targetRow);
        if (end > first) hand(band, std::move(run));
        const bool isWhole = source.IsWhole(height * (band + 1) / bandCount);
        const std::lock_guard lock(mutex);
        whole[band] = isWhole ? 1 : 0;
        --bandsUnderWay;
        changed.notify_all();
    };

    std::vector<std::thread> helpers;
    for (int band = 0; band < bandCount; ++band) helpers.emplace_back(shrinkBand, band);
    try {
        while (true) {
            std::optional<Run> next;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] {
                    return bandsUnderWay == 0 ||
                           std::ranges::any_of(made, [](const auto& runs) { return !runs.empty(); });
                });
                for (std::deque<Run>& runs : made) {
                    if (runs.empty()) continue;
                    next = std::move(runs.front());
                    runs.pop_front();
                    break;
                }
                changed.notify_all();
            }
            if (!next) break;
            take(next->firstRow, next->rows);
        }
    } catch (...) {
        {
            const std::lock_guard lock(mutex);
            isStopped = true;
            for (std::deque<Run>& runs : made) runs.clear();
        }
        changed.notify_all();
        for (std::thread& helper : helpers) helper.join();
        throw;
    }
    for (std::thread& helper : helpers) helper.join();
    if (std::ranges::find(whole, 0) != whole.end()) throw std::runtime_error("the picture is damaged");
}

Bitmap Bitmap::Block(int x, int y, int blockWidth, int blockHeight) const {
    Bitmap block(blockWidth, blockHeight);
    block.SetBlock(-x, -y, *this);
    return block;
}

void Bitmap::SetBlock(int x, int y, const Bitmap& block) {
    const int left = std::max(x, 0);
    const int right = std::min(x + block.width, width);
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + block.height, height); ++row) {
        std::copy_n(block.Row(row - y) + (left - x), right - left, Row(row) + left);
    }
}

void Bitmap::Premultiply() {
    for (Pixel& pixel : pixels) {
        if (pixel.a == 255) continue;
        const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

Bitmap Bitmap::Shrunk(int newWidth, int newHeight, int bands) const {
    newWidth = Clamp(newWidth, 1, std::max(width, 1));
    newHeight = Clamp(newHeight, 1, std::max(height, 1));
    if (IsEmpty() || (newWidth == width && newHeight == height)) return *this;
    const std::vector<ShrinkTap> columns = ShrinkTaps(width, newWidth);
    const std::vector<ShrinkTap> rows = ShrinkTaps(height, newHeight);

    Bitmap shrunk(newWidth, newHeight);
    // A large picture, a backdrop say, is shrunk while its scene loads: its bands are made side by side.
    if (bands <= 0) {
        bands = static_cast<long>(newWidth) * newHeight >= bandedPixels
                    ? Clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, mostBands)
                    : 1;
    }
    bands = std::min(bands, newHeight);
    std::vector<std::thread> helpers;
    for (int band = 1; band < bands; ++band) {
        helpers.emplace_back(ShrinkBitmapRows, std::cref(*this), std::cref(columns), std::cref(rows),
                             newHeight * band / bands, newHeight * (band + 1) / bands, std::ref(shrunk));
    }
    ShrinkBitmapRows(*this, columns, rows, 0, newHeight / bands, shrunk);
    for (std::thread& helper : helpers) helper.join();
    return shrunk;
}

Bitmap Bitmap::Halved() const {
    if (IsEmpty()) return {};
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    const int sideways = width > 1 ? 1 : 0;
    for (int y = 0; y < half.height; ++y) {
        const Pixel* lower = Row(2 * y);
        const Pixel* upper = Row(std::min(2 * y + 1, height - 1));
        for (int x = 0; x < half.width; ++x, lower += 2, upper += 2) {
            const auto mean = [&](uint8_t Pixel::*channel) {
                const int sum = lower->*channel + lower[sideways].*channel + upper->*channel + upper[sideways].*channel;
                return static_cast<uint8_t>((sum + 2) / 4);
            };
            half.Row(y)[x] = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}
