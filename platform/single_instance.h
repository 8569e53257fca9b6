#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Keeps a second copy of the program from running: the first holds a lock file for as long as it
// runs, and a copy that cannot take it is the second. A lock left behind by a copy that died is
// taken over.
class t_single_instance {
public:
    explicit t_single_instance(const QString& lock_path);
    ~t_single_instance();  // gives the lock back
    t_single_instance(const t_single_instance&) = delete;
    t_single_instance& operator=(const t_single_instance&) = delete;

    // True when this is the only running copy (the lock is now held); false when another copy
    // holds it or the lock file cannot be made.
    bool acquire();
    bool held() const;

private:
    std::unique_ptr<QLockFile> lock_;
};
