#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "engine/ports/rasteriser.h"
#include "platform/disk.h"

namespace quoits {

/// The file in which a raster of a drawing is kept: the document that it was rasterised from, its size, a
/// checksum of both and its pixels, in that order.
namespace RasterEntry {

/// The longest file that is read: a raster of 2048 by 2048 pixels and its document.
constexpr std::size_t kMaxBytes = std::size_t{17} << 20U;

/// The name of the file that keeps the raster of `document`. Two documents may share one.
std::string FileName(std::string_view document);
/// The content of that file.
std::string Write(std::string_view document, const Bitmap& bitmap);
/// The pixels that `bytes` keeps for `document`: none unless they are whole and undamaged, and of that
/// document.
std::optional<Bitmap> Read(std::string_view bytes, std::string_view document);

}  // namespace RasterEntry

/// Keeps the rasters of the first screen's drawings between runs, in a folder of files of its own, so that
/// the next start shows them without rasterising. Each drawing is rasterised by `maker` when its file is
/// missing, damaged or of another document, and the file is then written anew. All else goes to `maker`.
///
/// The files are written on a thread of its own, started by the first. One that cannot be written or read is
/// no error: the drawing is rasterised as if nothing were kept.
class KeptRasteriser final : public Rasteriser {
public:
    /// `maker` must outlive this.
    KeptRasteriser(const Rasteriser& maker, std::filesystem::path folder);
    /// Finishes the writing.
    ~KeptRasteriser() override;
    KeptRasteriser(const KeptRasteriser&) = delete;
    KeptRasteriser& operator=(const KeptRasteriser&) = delete;

    Bitmap DecodeSvg(std::string_view document) const override;
    Bitmap DecodePng(std::string_view bytes, int maxSide) const override;
    std::string EncodePng(const Bitmap& bitmap) const override;
    std::unique_ptr<Typeface> OpenDefaultTypeface() const override;
    std::unique_ptr<Typeface> OpenTypeface(std::string bytes) const override;

    /// Ends the first screen: every later drawing goes straight to `maker`, and the files that this run did
    /// not use are removed, so that the folder holds one screen's worth.
    void StopKeeping();
    /// Returns when every file asked for is written, or has failed.
    void Drain() const;

private:
    using Lock = std::unique_lock<std::mutex>;

    void Keep(std::string name, std::string content) const;
    /// With the lock held. A start whose rasters are all kept needs no thread to write them.
    void StartWriting() const;
    void Run() const;
    std::optional<std::string> ReadEntry(const std::string& name) const;
    void Write(const std::string& name, const std::string& content) const;
    void RemoveUnused(const std::set<std::string>& used) const;

    const Rasteriser& _maker;
    mutable FolderDisk _folder;

    mutable std::mutex _mutex;
    mutable std::condition_variable _signal;
    /// Files to write, by name and content.
    mutable std::deque<std::pair<std::string, std::string>> _waiting;
    /// The files that this run has read or asked to write.
    mutable std::set<std::string> _used;
    bool _keeping = true;
    mutable bool _pruning = false;
    mutable bool _writing = false;
    bool _stopping = false;
    mutable std::thread _thread;
};

}  // namespace quoits
