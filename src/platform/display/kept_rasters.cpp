/*
 * Keeps the rasters made from SVG documents as files in a folder, so that a document met again is
 * loaded instead of drawn. `RasterEntry` lays out and checks the bytes of such a file; whatever it
 * refuses is simply made again. `DecodeSvg` looks up and draws on the calling thread, while a
 * single thread, started when first needed, writes new entries. `StopKeeping` ends the keeping and
 * has that thread delete the entries that no document asked for. `_mutex` guards the queue, the
 * flags and the used names, and is released while files are read, written or removed.
 */
#include "platform/display/kept_rasters.h"

#include <cstring>
#include <utility>

#include <fmt/format.h>

#include "engine/base/error.h"

namespace quoits {
namespace {

constexpr std::string_view kMagic = "quoits raster 1\n";
constexpr std::string_view kExtension = ".raster";
constexpr std::string_view kTemporary = ".tmp";
// The magic; the document's length, the width and the height; the checksum.
constexpr std::size_t kHeaderBytes = kMagic.size() + 4 + 4 + 4 + 8;
constexpr std::size_t kPixelBytes = sizeof(Pixel);
// Pixels are copied to and from the file as raw memory, so their size is part of the format.
static_assert(kPixelBytes == 4);

/// Catches damage, not malice: a few cycles for eight bytes, so that a hit costs little beside a copy.
class Checksum {
public:
    explicit Checksum(std::uint64_t seed) : _sum(seed) {}

    Checksum& Add(std::string_view bytes) {
        constexpr std::size_t kWord = sizeof(std::uint64_t);
        // Whole words first, then the rest byte by byte: 19 bytes make two words and three single
        // steps.
        for (; bytes.size() >= kWord; bytes.remove_prefix(kWord)) {
            std::uint64_t word = 0;
            // Copied because the bytes may not be aligned for a word. The word takes the machine's
            // byte order, so the sum differs between machines of different order.
            std::memcpy(&word, bytes.data(), kWord);
            Mix(word);
        }
        for (const char byte : bytes) Mix(static_cast<unsigned char>(byte));
        return *this;
    }

    std::uint64_t Sum() const { return _sum; }

private:
    static constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15U;
    static constexpr unsigned kShift = 29;

    void Mix(std::uint64_t word) {
        _sum = (_sum ^ word) * kMultiplier;
        // A multiplication carries changes only towards the higher bits; the shift brings them
        // back down for the next word.
        _sum ^= _sum >> kShift;
    }

    std::uint64_t _sum;
};

// Two seeds, so that the sum in a file's name and the sum of its content start from different
// states.
constexpr std::uint64_t kNameSeed = 1;
constexpr std::uint64_t kContentSeed = 2;

// The lowest byte goes first, whatever the machine: 258 in four bytes is 2, 1, 0, 0.
void Put(std::string& bytes, std::uint64_t value, int count) {
    constexpr unsigned kBits = 8;
    for (int byte = 0; byte < count; ++byte) bytes.push_back(static_cast<char>(value >> (kBits * byte)));
}

// Reads what `Put` wrote, from the highest byte down. The caller makes sure that `at + count` lies
// within the bytes.
std::uint64_t Get(std::string_view bytes, std::size_t at, int count) {
    constexpr unsigned kBits = 8;
    std::uint64_t value = 0;
    // Without the cast to unsigned, a byte above 127 could be extended with ones and spoil the
    // bits already read.
    for (int byte = count - 1; byte >= 0; --byte)
        value = value << kBits | static_cast<unsigned char>(bytes[at + byte]);
    return value;
}

std::string_view BytesOf(const Bitmap& bitmap) {
    return {reinterpret_cast<const char*>(bitmap.Pixels().data()), bitmap.Pixels().size() * kPixelBytes};
}

/// Of the document, the size and the pixels.
std::uint64_t ContentSum(std::string_view document, std::string_view size, std::string_view pixels) {
    return Checksum(kContentSeed).Add(document).Add(size).Add(pixels).Sum();
}

}  // namespace

// Two documents may share a name. The entry holds its whole document, so `Read` refuses it for the
// other one, and the raster written last takes the file.
std::string RasterEntry::FileName(std::string_view document) {
    return fmt::format("{:016x}{}", Checksum(kNameSeed).Add(document).Sum(), kExtension);
}

std::string RasterEntry::Write(std::string_view document, const Bitmap& bitmap) {
    // Built apart because the same eight bytes go into the header and into the checksum.
    std::string size;
    Put(size, bitmap.Size().x, 4);
    Put(size, bitmap.Size().y, 4);
    const std::string_view pixels = BytesOf(bitmap);
    // The header takes 36 bytes: the magic 16, the document's length 4, the size 8 and the
    // checksum 8. A document of 100 bytes with a bitmap of 2 by 3 pixels makes 36 + 100 + 24 = 160
    // bytes.
    std::string bytes;
    bytes.reserve(kHeaderBytes + document.size() + pixels.size());
    bytes += kMagic;
    Put(bytes, document.size(), 4);
    bytes += size;
    Put(bytes, ContentSum(document, size, pixels), 8);
    bytes += document;
    bytes += pixels;
    return bytes;
}

std::optional<Bitmap> RasterEntry::Read(std::string_view bytes, std::string_view document) {
    // Has to come first, since `Get` checks no bounds.
    if (bytes.size() < kHeaderBytes || !bytes.starts_with(kMagic)) return std::nullopt;
    const std::string_view size = bytes.substr(kMagic.size() + 4, 8);
    const std::uint64_t width = Get(size, 0, 4);
    const std::uint64_t height = Get(size, 4, 4);
    // The sides are limited before they are multiplied and before a bitmap is made from them, as
    // they come from a file that may be damaged.
    if (Get(bytes, kMagic.size(), 4) != document.size() ||
        std::max(width, height) > static_cast<std::uint64_t>(Bitmap::kMaxSide))
        return std::nullopt;
    // No sum overflows: each part is below 2^32 bytes.
    if (bytes.size() != kHeaderBytes + document.size() + width * height * kPixelBytes) return std::nullopt;
    // The name is only a hash, so the document itself decides whether the entry is the right one.
    if (bytes.substr(kHeaderBytes, document.size()) != document) return std::nullopt;
    const std::string_view pixels = bytes.substr(kHeaderBytes + document.size());
    // Last, because it goes through all the bytes; cheaper checks have turned away most mismatches
    // of length or document.
    if (Get(bytes, kHeaderBytes - 8, 8) != ContentSum(document, size, pixels)) return std::nullopt;

    Bitmap bitmap({static_cast<int>(width), static_cast<int>(height)});
    // An empty bitmap's pixels are at no address at all.
    if (!pixels.empty()) std::memcpy(bitmap.Pixels().data(), pixels.data(), pixels.size());
    return bitmap;
}

KeptRasteriser::KeptRasteriser(const Rasteriser& maker, std::filesystem::path folder)
    : _maker(maker), _folder(std::move(folder)) {}

KeptRasteriser::~KeptRasteriser() {
    {
        const Lock lock(_mutex);
        // Without a thread nothing was queued, so nothing is left to finish.
        if (!_thread.joinable()) return;
        _stopping = true;
    }
    _signal.notify_all();
    // Joined with the mutex released, as the thread needs it to finish. It writes what is waiting,
    // and prunes if asked, before it ends.
    _thread.join();
}

Bitmap KeptRasteriser::DecodeSvg(std::string_view document) const {
    std::string name = RasterEntry::FileName(document);
    {
        const Lock lock(_mutex);
        if (!_keeping) return _maker.DecodeSvg(document);
        // Noted before the lookup, so that found and newly made entries alike survive the pruning.
        _used.insert(name);
    }
    if (const std::optional<std::string> bytes = ReadEntry(name)) {
        if (std::optional<Bitmap> kept = RasterEntry::Read(*bytes, document)) return std::move(*kept);
    }
    Bitmap bitmap = _maker.DecodeSvg(document);
    std::string content = RasterEntry::Write(document, bitmap);
    // A raster above the limit is returned but not kept, so it is drawn anew each time.
    if (content.size() <= RasterEntry::kMaxBytes) Keep(std::move(name), std::move(content));
    return bitmap;
}

// Only SVG rasters are kept; this and the calls below go straight to the maker.
Bitmap KeptRasteriser::DecodePng(std::string_view bytes, int maxSide) const {
    return _maker.DecodePng(bytes, maxSide);
}

std::string KeptRasteriser::EncodePng(const Bitmap& bitmap) const {
    return _maker.EncodePng(bitmap);
}

std::unique_ptr<Typeface> KeptRasteriser::OpenDefaultTypeface() const {
    return _maker.OpenDefaultTypeface();
}

std::unique_ptr<Typeface> KeptRasteriser::OpenTypeface(std::string bytes) const {
    return _maker.OpenTypeface(std::move(bytes));
}

void KeptRasteriser::StopKeeping() {
    {
        const Lock lock(_mutex);
        // A second call does nothing, so the pruning is asked for once.
        if (!_keeping) return;
        _keeping = false;
        _pruning = true;
        StartWriting();
    }
    _signal.notify_all();
}

void KeptRasteriser::Drain() const {
    Lock lock(_mutex);
    // `_writing` is needed as well: an entry leaves the queue before its file is written.
    _signal.wait(lock, [this] { return _waiting.empty() && !_pruning && !_writing; });
}

void KeptRasteriser::Keep(std::string name, std::string content) const {
    {
        const Lock lock(_mutex);
        _waiting.emplace_back(std::move(name), std::move(content));
        StartWriting();
    }
    _signal.notify_all();
}

// Called with the mutex held, so that two callers cannot both start a thread.
void KeptRasteriser::StartWriting() const {
    if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
}

void KeptRasteriser::Run() const {
    Lock lock(_mutex);
    while (true) {
        _signal.wait(lock, [this] { return _stopping || _pruning || !_waiting.empty(); });
        // Waiting entries go before the pruning, and both before the end: the last branch is
        // reached only when stopping with nothing left to do.
        if (!_waiting.empty()) {
            // Moved into variables of its own, which outlive the removal from the queue and can be
            // used without the lock.
            const auto [name, content] = std::move(_waiting.front());
            _waiting.pop_front();
            _writing = true;
            lock.unlock();
            Write(name, content);
            lock.lock();
        } else if (_pruning) {
            const std::set<std::string> used = _used;
            _writing = true;
            lock.unlock();
            RemoveUnused(used);
            lock.lock();
            // Lowered only after the removal, so that `Drain` does not return while files are
            // still being deleted.
            _pruning = false;
        } else {
            return;
        }
        _writing = false;
        _signal.notify_all();
    }
}

std::optional<std::string> KeptRasteriser::ReadEntry(const std::string& name) const {
    try {
        // A file too long to be an entry is not read at all.
        if (_folder.Size(name) > RasterEntry::kMaxBytes) return std::nullopt;
        std::optional<std::string> bytes = _folder.Read(name);
        // Checked again, as the file may have grown between the two calls.
        if (bytes && bytes->size() > RasterEntry::kMaxBytes) return std::nullopt;
        return bytes;
    } catch (const Error&) {
        // Counts as a miss, and the raster is made again.
        return std::nullopt;
    }
}

/// A file that fails to be written is no more than a raster made again at the next start.
void KeptRasteriser::Write(const std::string& name, const std::string& content) const {
    const std::string temporary = name + std::string(kTemporary);
    try {
        // Written under another name first, so that a lookup meanwhile finds a whole entry or
        // none, never a part.
        _folder.Create(temporary, content);
        _folder.Rename(temporary, name);
    } catch (const Error&) {
        // The form with an error code does not throw when the temporary file cannot be removed or
        // was never made.
        std::error_code ignored;
        std::filesystem::remove(_folder.Folder() / temporary, ignored);
    }
}

void KeptRasteriser::RemoveUnused(const std::set<std::string>& used) const {
    std::error_code failed;
    std::vector<std::filesystem::path> unused;
    // A folder that does not exist sets the error and ends the loop at once.
    for (auto entry = std::filesystem::directory_iterator(_folder.Folder(), failed);
         !failed && entry != std::filesystem::directory_iterator(); entry.increment(failed)) {
        const std::string name = entry->path().filename().string();
        // Other files in the folder are left alone. Used names have no `.tmp` ending, so a
        // temporary file left by an interrupted write is removed too.
        const bool isOurs =
            name.ends_with(kExtension) || name.ends_with(std::string(kExtension) += kTemporary);
        if (isOurs && !used.contains(name)) unused.push_back(entry->path());
    }
    // Removed after the listing, since it is unspecified whether a directory iterator sees changes
    // made during its walk. A file that cannot be removed does not stop the rest.
    for (const std::filesystem::path& path : unused) std::filesystem::remove(path, failed);
}

}  // namespace quoits
