/*
 * Decodes an MP3 held in memory into interleaved 16-bit samples with libmpg123, which fetches its
 * bytes through two callbacks that move a cursor in source_. The constructor opens the stream, and
 * if that fails the reading calls yield nothing. read() runs until the buffer is full or the pass
 * has ended, and rewind() begins a new pass. The library holds the address of source_, so the
 * decoder must stay in place while its handle is open.
 */
#include "engine/audio/Mp3Decoder.h"

#include <mpg123.h>
#include <sys/types.h>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace velmora {
namespace {

// A request past the end is cut short, and a result of 0 tells the library the data is over: with
// 10 bytes and the cursor at 8, asking for 4 gives 2, then 0.
ssize_t readSource(void* handle, void* to, size_t count) {
    auto& source = *static_cast<Mp3Decoder::Source*>(handle);
    const std::size_t left = source.bytes.size() - source.position;
    const std::size_t n = std::min(count, left);
    if (n > 0) std::memcpy(to, source.bytes.data() + source.position, n);
    source.position += n;
    return static_cast<ssize_t>(n);
}

off_t seekSource(void* handle, off_t offset, int whence) {
    auto& source = *static_cast<Mp3Decoder::Source*>(handle);
    off_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<off_t>(source.position);
    if (whence == SEEK_END) base = static_cast<off_t>(source.bytes.size());
    const off_t target = base + offset;
    // The position just past the last byte is allowed, as in a file. A refused seek leaves the
    // cursor where it was.
    if (target < 0 || target > static_cast<off_t>(source.bytes.size())) return -1;
    source.position = static_cast<std::size_t>(target);
    return target;
}

void initialiseLibraryOnce() {
    static std::once_flag once;
    // Keeps two threads that create their first decoders together from both running the set-up.
    std::call_once(once, [] { mpg123_init(); });
}

// Idle calls add up over one read() and are not reset by progress; the 65th ends the pass.
constexpr int kMaxIdleCalls = 64;

}  // namespace

Mp3Decoder::Mp3Decoder(std::span<const std::uint8_t> bytes) : source_{bytes} {
    initialiseLibraryOnce();
    open();
}

Mp3Decoder::~Mp3Decoder() {
    if (handle_ != nullptr) {
        mpg123_close(handle_);
        mpg123_delete(handle_);
    }
}

bool Mp3Decoder::open() {
    int status = MPG123_OK;
    handle_ = mpg123_new(nullptr, &status);
    if (handle_ == nullptr) {
        note(mpg123_plain_strerror(status));
        return false;
    }
    // The decoder's own chatter would bypass our log, and gapless decoding is what lets music loop seamlessly.
    mpg123_param(handle_, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
    // All output formats are cleared, then only signed 16-bit is allowed at each rate, because
    // read() writes straight into int16 storage.
    mpg123_format_none(handle_);
    const long* rates = nullptr;
    std::size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (std::size_t i = 0; i < rateCount; ++i) {
        mpg123_format(handle_, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    if (mpg123_replace_reader_handle(handle_, readSource, seekSource, nullptr) != MPG123_OK ||
        mpg123_open_handle(handle_, &source_) != MPG123_OK) {
        note(mpg123_strerror(handle_));
        return false;
    }
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(handle_, &rate, &channels, &encoding) != MPG123_OK) {
        note("no MP3 audio found");
        return false;
    }
    sampleRate_ = static_cast<int>(rate);
    channels_ = channels;
    long accurate = 0;
    double unused = 0;
    // The length is trusted only when the library calls it accurate; an estimate could make
    // finish() report a complete file as cut short.
    if (mpg123_getstate(handle_, MPG123_ACCURATE, &accurate, &unused) == MPG123_OK && accurate != 0) {
        framesPromised_ = mpg123_length(handle_);
    }
    opened_ = true;
    return true;
}

void Mp3Decoder::note(std::string problem) {
    // The first problem is kept, since later ones are often its consequences.
    if (problem_.empty()) problem_ = std::move(problem);
}

// Reached only when the library reports a normal end. With 1000 frames promised and 900 decoded,
// the file is noted as ending early.
void Mp3Decoder::finish() {
    ended_ = true;
    if (framesDecoded_ == 0) note("no MP3 audio found");
    if (framesPromised_ >= 0 && framesDecoded_ < framesPromised_) note("the file ends early");
}

std::size_t Mp3Decoder::read(std::span<std::int16_t> out) {
    if (!opened_ || ended_) return 0;
    const std::size_t frameBytes = channels_ * sizeof(std::int16_t);
    // Rounds down to whole frames: 5 samples of stereo room hold 2 frames, or 8 bytes, and the
    // fifth sample is left untouched.
    const std::size_t wantedBytes = (out.size() / channels_) * frameBytes;
    auto* to = reinterpret_cast<unsigned char*>(out.data());
    std::size_t filled = 0;
    int idleCalls = 0;
    while (filled < wantedBytes && !ended_) {
        std::size_t got = 0;
        const int status = mpg123_read(handle_, to + filled, wantedBytes - filled, &got);
        // Counted before the status is examined, because a call can deliver data together with an
        // end or an error.
        filled += got;
        framesDecoded_ += static_cast<long long>(got / frameBytes);
        if (status == MPG123_DONE) {
            finish();
        } else if (status == MPG123_NEW_FORMAT) {
            // This status alone is no failure; the pass ends only if the rate or channel count
            // really differs.
            if (!sameFormat()) stopAt("the format changes inside the file");
        } else if (status != MPG123_OK) {
            stopAt(std::string("damaged audio: ") + mpg123_plain_strerror(mpg123_errcode(handle_)));
        } else if (got == 0 && ++idleCalls > kMaxIdleCalls) {
            // A call that neither moves forward nor ends the stream must not spin forever on bad data.
            stopAt("the decoder makes no progress");
        }
    }
    return filled / frameBytes;
}

// The encoding needs no comparison, as open() allowed only one.
bool Mp3Decoder::sameFormat() {
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    mpg123_getformat(handle_, &rate, &channels, &encoding);
    return rate == sampleRate_ && channels == channels_;
}

// Whatever the damage, this pass is over; what was decoded before it still plays.
void Mp3Decoder::stopAt(std::string problem) {
    note(std::move(problem));
    ended_ = true;
}

std::vector<std::int16_t> Mp3Decoder::readAll() {
    std::vector<std::int16_t> pcm;
    std::vector<std::int16_t> piece(16384);
    while (opened_ && !ended_) {
        const std::size_t frames = read(piece);
        // Only the frames just decoded are appended, as the last piece is usually part full.
        pcm.insert(pcm.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(frames * channels_));
    }
    return pcm;
}

bool Mp3Decoder::rewind() {
    if (!opened_) return false;
    if (mpg123_seek(handle_, 0, SEEK_SET) < 0) {
        note(mpg123_strerror(handle_));
        return false;
    }
    // Without this reset, frames from the previous pass would hide an early end in the next one.
    framesDecoded_ = 0;
    ended_ = false;
    return true;
}

}  // namespace velmora
