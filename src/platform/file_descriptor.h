#pragma once

#include <unistd.h>

namespace quoits {

/// Owns what `open` or `socket` returned, be it a failure.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : _descriptor(descriptor) {}
    ~FileDescriptor() {
        if (*this) close(_descriptor);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    explicit operator bool() const { return _descriptor >= 0; }
    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

}  // namespace quoits
