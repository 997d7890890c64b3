#pragma once
#include <memory>

class QObject;

namespace platform {

// Hides a window at once and deletes it when control returns to the event loop, so that an owner
// may drop a child from inside the child's own handler. A Qt parent that dies first takes the child
// with it, and the pending deletion is then dropped.
void DeleteLater(QObject* object);

// std::unique_ptr deleter that defers the deletion the same way.
struct DeferredDeleter {
    void operator()(QObject* object) const { DeleteLater(object); }
};

// An owner's pointer to a child window whose reset() is safe from inside the child's handlers.
template <class T>
using DeferredPtr = std::unique_ptr<T, DeferredDeleter>;

}  // namespace platform
