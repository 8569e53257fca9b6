#include "platform/single_instance.h"

#include <QLockFile>

t_single_instance::t_single_instance(const QString& lock_path)
    : lock_(std::make_unique<QLockFile>(lock_path)) {
    // The lock is held for the whole run: only a dead holder makes it stale, never its age.
    lock_->setStaleLockTime(0);
}

t_single_instance::~t_single_instance() = default;

bool t_single_instance::acquire() {
    return lock_->isLocked() || lock_->tryLock(0);
}

bool t_single_instance::held() const {
    return lock_->isLocked();
}
