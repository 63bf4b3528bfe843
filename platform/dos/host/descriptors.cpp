// The fallback host's descriptor table, which holds the client's segments too.
#include "platform/dos/host/host.h"

// Keeps segment descriptors in the byte layout that the processor reads, where base and limit are
// each split over several fields. A selector leads to its entry, and an access byte of 0 marks the
// entry free: allocation searches for that, and freeing clears the whole entry. The setters only
// change the table, so a segment register that is already loaded keeps its old values until it is
// loaded again.
struct descriptor {
    uint16_t limit_low;
    uint16_t base_low;
    uint8_t base_middle;
    uint8_t access; // 0 while the descriptor is free
    uint8_t limit_high : 4;
    uint8_t attributes : 4;
    uint8_t base_high;
};
static_assert(sizeof(descriptor) == DESCRIPTOR_BYTES && offsetof(descriptor, base_low) == DESCRIPTOR_BASE);

namespace {

constexpr uint32_t SEGMENT_LIMIT = 0xFFFF;
constexpr uint32_t MEGABYTE_LIMIT = 0xFFFFF;
constexpr int RIGHTS_ATTRIBUTES_SHIFT = 12;

// The low byte of the rights is the access byte and their top four bits are the attributes: 0xC0F2
// would give 0xF2 and 0xC. The base is left 0.
constexpr descriptor segment(uint16_t rights, uint32_t limit = SEGMENT_LIMIT) {
    return {.limit_low = low_word(limit),
            .access = static_cast<uint8_t>(rights),
            .limit_high = static_cast<uint8_t>(high_word(limit)),
            .attributes = static_cast<uint8_t>(rights >> RIGHTS_ATTRIBUTES_SHIFT)};
}

} // namespace

// In the order of the selectors in layout.h. mode_switch.S adds the image's base.
extern "C" {
descriptor host_gdt[HOST_DESCRIPTORS] = {
    {},
    segment(RIGHTS_CODE),
    segment(RIGHTS_DATA),
    segment(RIGHTS_CODE | RIGHTS_32_BIT),
    segment(RIGHTS_DATA | RIGHTS_32_BIT, MEGABYTE_LIMIT), // as the client's own: it stays in SS after real mode
    segment(RIGHTS_DATA, REAL_MODE_VECTORS_LIMIT),
};
}

namespace {

// The division also drops the selector's three low bits, its privilege level and table bit.
descriptor& entry(uint16_t selector) { return host_gdt[selector / DESCRIPTOR_BYTES]; }

} // namespace

uint16_t allocate_descriptor() {
    // Selector 0 is the processor's null selector, so the search starts behind it and 0 can stand
    // for failure.
    for (size_t selector = DESCRIPTOR_BYTES; selector < sizeof host_gdt; selector += DESCRIPTOR_BYTES) {
        if (entry(selector).access == 0) {
            entry(selector) = segment(RIGHTS_DATA, 0);
            return selector;
        }
    }
    return 0;
}

void free_descriptor(uint16_t selector) { entry(selector) = {}; }

uint32_t descriptor_base(uint16_t selector) {
    const descriptor& d = entry(selector);
    return join_words(d.base_high << 8 | d.base_middle, d.base_low);
}

void set_descriptor_base(uint16_t selector, uint32_t base) {
    descriptor& d = entry(selector);
    d.base_low = low_word(base);
    d.base_middle = high_word(base);
    d.base_high = high_word(base) >> 8;
}

void set_descriptor_limit(uint16_t selector, uint32_t limit) {
    // 0x12345 is stored as 0x2345 and 1. The attributes share a byte with the high part and are
    // kept.
    entry(selector).limit_low = low_word(limit);
    entry(selector).limit_high = high_word(limit);
}

void set_descriptor_rights(uint16_t selector, uint16_t rights) {
    entry(selector).access = rights;
    entry(selector).attributes = rights >> RIGHTS_ATTRIBUTES_SHIFT;
}
