// Makes Debian's Allegro 4.4 work without a display. There its installation fails, and install_timer then crashes;
// so does it on the library's driver for no system at all, which lacks mutexes. This completes that driver.
#include <allegro.h>

#include <cstdio>
#include <cstdlib>

// Exported by the library, but declared only in its internal headers.
extern "C" {
void* _unix_create_mutex();
void _unix_destroy_mutex(void* mutex);
void _unix_lock_mutex(void* mutex);
void _unix_unlock_mutex(void* mutex);

int __real_install_timer();
}

namespace {

// With no callback due the library's thread sleeps for 27 ms, and a new callback does not wake it.
constexpr long KEEP_AWAKE_TICKS = 100;
void keep_awake() {}

_DRIVER_INFO* timer_drivers() {
    static _DRIVER_INFO drivers[] = {{timerdrv_unix_pthreads.id, &timerdrv_unix_pthreads, TRUE}, {}};
    return drivers;
}

[[gnu::constructor]] void offer_headless_driver() {
    static SYSTEM_DRIVER driver = system_none;
    driver.create_mutex = _unix_create_mutex;
    driver.destroy_mutex = _unix_destroy_mutex;
    driver.lock_mutex = _unix_lock_mutex;
    driver.unlock_mutex = _unix_unlock_mutex;
    driver.timer_drivers = timer_drivers;
    _system_driver_list[0] = {driver.id, &driver, TRUE};
}

} // namespace

// The linker puts this in the way of the program's call, which does not look at the result.
extern "C" int __wrap_install_timer() {
    if (system_driver && system_driver->create_mutex && __real_install_timer() == 0)
        return install_int_ex(keep_awake, KEEP_AWAKE_TICKS);
    std::fprintf(stderr, "Error: Allegro's timer module could not be installed.\n");
    std::exit(EXIT_FAILURE);
}
