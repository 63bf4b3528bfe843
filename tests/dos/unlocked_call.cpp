// Must not link: a handler that calls code which is not locked.
#include "platform/irq.h"
#include "platform/locking.h"

#include <stdio.h>

INTERRUPT_CODE static int careless_handler() { return printf("at interrupt time\n"); }

int main(int /*argc*/, char** /*argv*/) { return _install_irq(irq_vector(5), careless_handler); }
