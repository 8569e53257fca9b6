// The program's rule for freed memory keeps what its header says: blocks freed below one still in
// use stay for reuse while they are 64 MiB or less, and past that its give-back leaves no more than
// 64 MiB of them resident. Measured in a process of the probe's own, on the C library's allocator.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct t_kept {
    long kept = -1;   // MiB resident after the free
    long after = -1;  // and after the give-back
};

t_kept probe(int blocks) {
    QProcess p;
    p.start(SARNEL_FREED_MEMORY_PROBE, {QString::number(blocks)});
    t_kept r;
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "the probe failed: " << p.exitCode();
        return r;
    }
    const QStringList numbers = QString::fromUtf8(p.readAllStandardOutput()).split(' ');
    if (numbers.size() == 2) r = {numbers[0].toLong(), numbers[1].trimmed().toLong()};
    return r;
}

}  // namespace

TEST(freed_memory, kept_for_reuse_up_to_64_MiB_and_given_back_past_it) {
    const struct {
        int blocks;  // of 2 MiB
        bool past_the_bound;
    } cases[] = {{20, false}, {100, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocks);
        const t_kept memory = probe(c.blocks);
        EXPECT_GE(memory.kept, 2 * c.blocks - 4);  // the heap keeps them all at first
        if (c.past_the_bound)
            EXPECT_LE(memory.after, 64);
        else
            EXPECT_GE(memory.after, memory.kept - 1);  // nothing to give back: all stay for reuse
    }
}
