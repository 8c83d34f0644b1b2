#include "engine/base/static.h"

#include <vector>

namespace quoits {
namespace {

struct Holder {
    void* self;
    void (*reset)(void*);
};

std::vector<Holder>& Holders() {
    static std::vector<Holder> holders;
    return holders;
}

}  // namespace

void detail::ResetOnShutdown(void* holder, void (*reset)(void*)) {
    Holders().push_back({holder, reset});
}

void ResetStatics() {
    // A destructor may use another static and so make it anew; that one is dropped in its turn.
    while (!Holders().empty()) {
        const Holder holder = Holders().back();
        Holders().pop_back();
        holder.reset(holder.self);
    }
}

}  // namespace quoits
