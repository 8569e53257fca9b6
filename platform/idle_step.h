#pragma once

#include <chrono>
#include <functional>

class QObject;

// Runs step at the idle moments of the program's event loop (its main thread's): the given time
// after the loop first waits for events after an event, and so no more often than that while
// events keep coming. After a step it waits for an event other than its own before it runs again,
// so a program left alone is not woken by it. Never from inside work that lets pending events run
// (a run's progress calls): a step due there waits for the loop to wait. It ends with owner.
void run_at_idle_moments(QObject* owner, std::chrono::milliseconds after, std::function<void()> step);
