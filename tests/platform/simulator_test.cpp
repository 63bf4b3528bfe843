// The other tests lean on the simulator's complaints, so these show that it makes them.
#include "platform/dpmi.h"
#include "platform/io.h"
#include "platform/irq.h"
#include "tests/fixture.h"

namespace {

// This does not use the fixture, whose teardown would fail on the very complaints that are wanted
// here.
TEST(simulator, complains_of_misuse) {
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { outportb(-1 + 4, 0); }, "stray write to a DMA channel"},
        {[] { outportb(-1, 0); }, "stray port write"},
        {[] { inportb(-1 + 5); }, "stray port read"},
        {[] { _enable_irq(5), _restore_irq(5); }, "unmasked a line that has no handler"},
        {[] { _install_irq(0x0D, [] { return 0; }); }, "hooked a handler that is not locked"},
        {[] { _install_irq(0x0D, [] { return 0; }); }, "left a handler hooked"},
        {[] { _farnspokeb(0x400, 0); }, "stored outside the allocated blocks"},
        {[] { __dpmi_allocate_dos_memory(1, std::make_unique<int>().get()); }, "left DOS memory allocated"},
    };
    for (const auto& [misuse, complaint] : cases) {
        // Each case gets a new machine, so a complaint or a hook from the last one cannot satisfy
        // it. One misuse may draw several complaints, as the unlocked handler does, so the check
        // asks only that the expected one is among them.
        sim::power_on(sim::SB16);
        misuse();
        EXPECT_THAT(pc().complaints(), testing::Contains(complaint));
    }
}

} // namespace
