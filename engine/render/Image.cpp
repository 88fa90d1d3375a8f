/*
 * Turns PNG bytes into RGBA pixels and back. Decoding goes through libpng's simplified reader with
 * the signature and size checked first, and ends in the constructor, which accepts a buffer only
 * if it matches its dimensions. Encoding builds the file by hand: rows are split into bands,
 * compressed by zlib on several threads, then joined into one stream with a single header and
 * checksum. Failures come back as an empty image or an empty byte vector, not as exceptions from
 * the codecs.
 */
#include "engine/render/Image.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace velmora {

namespace {

// Beyond this a picture is damage, not art: refuse it before allocating.
constexpr png_uint_32 kMaxSide = 4096;  // also the largest texture many phones take

// Adding 127 before the division rounds to nearest: 201 at alpha 128 gives (25728 + 127) / 255 =
// 101, where plain division would give 100. Opaque pixels would come out unchanged, so they are
// skipped.
void premultiplyInPlace(std::vector<uint8_t>& px) {
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        unsigned a = px[i + 3];
        if (a == 255) continue;
        px[i] = static_cast<uint8_t>((px[i] * a + 127) / 255);
        px[i + 1] = static_cast<uint8_t>((px[i + 1] * a + 127) / 255);
        px[i + 2] = static_cast<uint8_t>((px[i + 2] * a + 127) / 255);
    }
}

// Every chunk whole, up to the end marker: a cut-off file shows here, before any of it is decoded.
bool chunksWhole(const uint8_t* data, size_t size) {
    // Starts behind the eight signature bytes, so the caller must have checked that there are at
    // least eight. A chunk costs 12 bytes besides its data: length, type and CRC, four each.
    size_t at = 8;
    while (size - at >= 12) {
        size_t length = (size_t(data[at]) << 24) | (size_t(data[at + 1]) << 16) | (size_t(data[at + 2]) << 8) |
                        size_t(data[at + 3]);
        // Compared by subtraction, so a huge length cannot overflow the sum. It also keeps `at`
        // from passing `size`, which the unsigned `size - at` in the loop condition relies on.
        if (length > size - at - 12) return false;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) return true;
        at += 12 + length;
    }
    return false;
}

}  // namespace

Image::Image(int width, int height, std::vector<uint8_t> rgba, bool premultiplied)
    : width_(width), height_(height), premultiplied_(premultiplied), rgba_(std::move(rgba)) {
    // A buffer that is not exactly width * height * 4 bytes makes the image empty, so later code
    // can index pixels from the dimensions alone.
    if (width_ <= 0 || height_ <= 0 || rgba_.size() != static_cast<size_t>(width_) * height_ * 4) {
        width_ = height_ = 0;
        rgba_.clear();
    }
}

Image Image::load(std::string_view name, Premultiply premultiply) {
    auto bytes = files().read(name);
    if (!bytes) {
        logError("cannot load %.*s", static_cast<int>(name.size()), name.data());
        return {};
    }
    return decodePng(bytes->data(), bytes->size(), name, premultiply);
}

bool Image::probePng(const uint8_t* data, size_t size, std::string_view name, int& width, int& height) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    const char* why = nullptr;
    // The order matters: the dimensions are valid only once libpng has read the header, and the
    // chunk walk needs the eight bytes checked first. The first failing test supplies the reason.
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0)
        why = "not a PNG file";
    else if (!png_image_begin_read_from_memory(&img, data, size))
        why = img.message;
    else if (img.width == 0 || img.height == 0 || img.width > kMaxSide || img.height > kMaxSide)
        why = "picture too large";
    else if (!chunksWhole(data, size))
        why = "the file is cut short";
    if (why != nullptr) {
        logError("cannot load %.*s: %s", static_cast<int>(name.size()), name.data(), why);
        png_image_free(&img);
        return false;
    }
    // The outputs are written only on success; after a failure the caller's values are as they
    // were.
    width = static_cast<int>(img.width);
    height = static_cast<int>(img.height);
    png_image_free(&img);
    return true;
}

Image Image::decodePng(const uint8_t* data, size_t size, std::string_view name, Premultiply premultiply) {
    std::string why;
    Image out = decodePng(data, size, premultiply, why);
    // A successful decode has at least one pixel, so an empty image can only mean failure and
    // `why` is set.
    if (out.empty()) logError("cannot load %.*s: %s", static_cast<int>(name.size()), name.data(), why.c_str());
    return out;
}

Image Image::decodePng(const uint8_t* data, size_t size, Premultiply premultiply, std::string& why) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    // Each early exit goes through here, so libpng's read state is released and the reason is
    // copied out while `img`, which may hold its text, still exists.
    auto fail = [&](const char* reason) {
        why = reason;
        png_image_free(&img);
        return Image();
    };
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0) return fail("not a PNG file");
    if (!png_image_begin_read_from_memory(&img, data, size)) return fail(img.message);
    if (img.width == 0 || img.height == 0 || img.width > kMaxSide || img.height > kMaxSide)
        return fail("picture too large");
    // Asks libpng to convert whatever the file stores to 8-bit RGBA. It must be set before
    // PNG_IMAGE_SIZE, which computes the buffer from the format; at the side limit that is 4096 *
    // 4096 * 4 bytes, or 64 MiB.
    img.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> px(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, px.data(), 0, nullptr)) return fail(img.message);
    // Pictures stored premultiplied (the painted faces) are taken as they are; either way the result is premultiplied.
    if (premultiply == Premultiply::Yes) premultiplyInPlace(px);
    Image out(static_cast<int>(img.width), static_cast<int>(img.height), std::move(px), true);
    png_image_free(&img);
    return out;
}

namespace {

void putBigEndian(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void putChunk(std::vector<uint8_t>& out, const char* type, const uint8_t* data, size_t size) {
    putBigEndian(out, static_cast<uint32_t>(size));
    // The CRC covers the type and the data but not the length, so its start is marked after the
    // length is written.
    size_t from = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0) out.insert(out.end(), data, data + size);
    uLong crc = crc32(0L, out.data() + from, static_cast<uInt>(out.size() - from));
    putBigEndian(out, static_cast<uint32_t>(crc));
}

// One band of rows, each led by its filter byte (none), deflated on its own. Every band but the last ends on a
// byte boundary with an empty stored block, so the bands joined one after another are one deflate stream.
struct Band {
    int firstRow = 0, rows = 0;
    bool last = false;
    std::vector<uint8_t> deflated;
    uLong adler = 1;
    size_t rawSize = 0;
    bool ok = false;
};

void deflateBand(const std::vector<uint8_t>& rgba, int width, int channels, Band& band) {
    // The extra byte is the row's filter type, which goes through compression along with the
    // pixels.
    const size_t rowBytes = 1 + static_cast<size_t>(width) * channels;
    std::vector<uint8_t> raw(rowBytes * band.rows);
    for (int r = 0; r < band.rows; ++r) {
        uint8_t* out = &raw[r * rowBytes];
        const uint8_t* in = &rgba[(static_cast<size_t>(band.firstRow + r) * width) * 4];
        *out++ = 0;
        if (channels == 4) {
            std::memcpy(out, in, static_cast<size_t>(width) * 4);
        } else {
            for (int x = 0; x < width; ++x, in += 4, out += 3) std::memcpy(out, in, 3);
        }
    }
    band.rawSize = raw.size();
    band.adler = adler32(1L, raw.data(), static_cast<uInt>(raw.size()));
    z_stream z{};
    // Level 3 with no filtering, as quick PNG writers use: photos are written while the player waits.
    if (deflateInit2(&z, 3, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    band.deflated.resize(deflateBound(&z, static_cast<uLong>(raw.size())) + 16);
    z.next_in = raw.data();
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = band.deflated.data();
    z.avail_out = static_cast<uInt>(band.deflated.size());
    int result = deflate(&z, band.last ? Z_FINISH : Z_SYNC_FLUSH);
    // The last band must reach the end of the stream. For the others, output space left over shows
    // that the flush was completed rather than stopped by a full buffer.
    band.ok = band.last ? result == Z_STREAM_END : (result == Z_OK && z.avail_in == 0 && z.avail_out > 0);
    band.deflated.resize(z.total_out);
    deflateEnd(&z);
}

}  // namespace

std::vector<uint8_t> Image::encodePng(bool withAlpha) const {
    if (empty()) return {};
    const int channels = withAlpha ? 4 : 3;
    // Photos and screenshots are written while the player waits: a large picture is compressed in bands of rows on
    // several threads at once, and the bands are joined into the one stream a PNG holds.
    constexpr int kRowsPerBand = 64;
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // One band per 64 rows begun, limited by cores and by eight: 200 rows on a quad-core give (200
    // + 63) / 64 = 4. There are never more bands than rows, so no band is empty.
    int count = std::clamp((height_ + kRowsPerBand - 1) / kRowsPerBand, 1, static_cast<int>(std::min(cores, 8u)));
    std::vector<Band> bands(static_cast<size_t>(count));
    for (int b = 0, row = 0; b < count; ++b) {
        // Dividing what remains by the bands left spreads the remainder: 200 rows in three bands
        // become 66, 67 and 67.
        int rows = (height_ - row) / (count - b);
        bands[b].firstRow = row;
        bands[b].rows = rows;
        bands[b].last = b == count - 1;
        row += rows;
    }
    std::vector<std::thread> helpers;
    size_t inline_from = 1;
    try {
        for (size_t b = 1; b < bands.size(); ++b) {
            // Each thread writes only its own band and reads the shared pixels, so no lock is
            // needed. `bands` must not be resized while threads run, because they hold references
            // into it.
            helpers.emplace_back([&, b] { deflateBand(rgba_, width_, channels, bands[b]); });
            // Moves on only after the thread has started, so when starting one throws, this is the
            // first band still without a worker.
            inline_from = b + 1;
        }
    } catch (const std::system_error&) {
        // No more threads: the rest are compressed here.
    }
    deflateBand(rgba_, width_, channels, bands[0]);
    for (size_t b = inline_from; b < bands.size(); ++b) deflateBand(rgba_, width_, channels, bands[b]);
    // All threads must be joined before the bands are read below.
    for (std::thread& t : helpers) t.join();

    size_t deflated = 0;
    uLong adler = 1;
    for (size_t b = 0; b < bands.size(); ++b) {
        if (!bands[b].ok) return {};
        deflated += bands[b].deflated.size();
        // The checksum of the joined rows is derived from the bands' own checksums; combining
        // needs the uncompressed length of the second part, not its deflated size.
        adler =
            b == 0 ? bands[b].adler : adler32_combine(adler, bands[b].adler, static_cast<z_off_t>(bands[b].rawSize));
    }
    std::vector<uint8_t> stream;
    stream.reserve(deflated + 6);
    stream.push_back(0x78);  // deflate with a 32 KiB window,
    stream.push_back(0x5e);  // compressed quickly; the two bytes are a multiple of 31
    for (const Band& band : bands) stream.insert(stream.end(), band.deflated.begin(), band.deflated.end());
    putBigEndian(stream, static_cast<uint32_t>(adler));

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The signature, the chunk overheads and the 13 header bytes come to 8 + 25 + 12 + 12 = 57, so
    // 64 spare bytes avoid a reallocation.
    out.reserve(stream.size() + 64);
    std::vector<uint8_t> header;
    putBigEndian(header, static_cast<uint32_t>(width_));
    putBigEndian(header, static_cast<uint32_t>(height_));
    // Eight bits a sample, colour type 6 (RGBA) or 2 (RGB), then the standard compression and
    // filter methods and no interlacing.
    header.insert(header.end(), {8, static_cast<uint8_t>(withAlpha ? 6 : 2), 0, 0, 0});
    putChunk(out, "IHDR", header.data(), header.size());
    putChunk(out, "IDAT", stream.data(), stream.size());
    putChunk(out, "IEND", nullptr, 0);
    return out;
}

bool Image::savePng(std::string_view path, bool withAlpha) const {
    std::vector<uint8_t> png = encodePng(withAlpha);
    if (png.empty()) {
        logError("cannot write %.*s: empty picture", static_cast<int>(path.size()), path.data());
        return false;
    }
    return files().write(path, png.data(), png.size());
}

std::vector<uint8_t> Image::takePixels() {
    std::vector<uint8_t> out = std::move(rgba_);
    // A moved-from vector has an unspecified state, so it is cleared to agree with the zero
    // dimensions.
    rgba_.clear();
    width_ = height_ = 0;
    return out;
}

uint32_t Image::pixelAt(int x, int y) const {
    // This also covers an empty image, whose zero dimensions put every coordinate outside.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = &rgba_[(static_cast<size_t>(y) * width_ + x) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

}  // namespace velmora
