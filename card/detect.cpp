// The order of detection, and its steps for the DSP, the mixer and the card type.
#include "card/detect.h"

#include "card/detect_steps.h"
#include "card/dsp.h"
#include "card/mixer.h"

namespace {

// Completes a card's record in steps that build on each other: the DSP's port, its version, the
// mixer, the IRQ and DMA, and the FM chips. The version decides which mixer to expect and, with
// the FM chips, which type of card it is. Without a port, a version or a working IRQ and DMA the
// run ends with -1, while a mixer or FM chip that fails its test does not end it.
constexpr int16_t sb_probe_io_list[] = {0x220, 0x240, 0x280, 0x210, 0x230, 0x250, 0x260, UNDETERMINED};
constexpr const char* PORT_CANDIDATE = " 0x%x: ";

bool dsp_answers(const sb_config& card) {
    bool answered = false;
    sb_dsp_reset(&answered, &card);
    return answered;
}

bool detect_dsp_port(sb_config& card) {
    if (card.io == UNDETERMINED) {
        printf("Probing DSP ...\n");
        // probe writes each candidate into card.io before it calls the test, so the reset goes to
        // that port. If none answers, the last one, 0x260, stays in the record.
        return probe(card.io, sb_probe_io_list, PORT_CANDIDATE, [&] { return dsp_answers(card); });
    }
    printf("Reset DSP: ");
    const bool answered = dsp_answers(card);
    printf("%s.\n", answered ? "success" : "failed");
    if (!answered)
        fprintf(stderr, "Warning: DSP Reset failed.\n");
    return true; // it may only have been slow
}

bool detect_dsp_version(sb_config& card) {
    printf("Querying DSP version ...");
    sb_dsp_write(&card, DSP_GET_VERSION);
    const int major = sb_dsp_read(&card);
    // A failed first read passes its negative value on, so the one check below covers both reads
    // and no second read is tried.
    const int minor = major < 0 ? major : sb_dsp_read(&card);
    if (minor < 0) {
        printf(" failed.\n");
        return false;
    }
    printf(" %02x.%02x.\n", major, minor);
    adopt_reported_value(card.dsp.version_major, major,
                         "Warning: DSP major version (%02x) does not match BLASTER variable (%02x).\n");
    adopt_reported_value(card.dsp.version_minor, minor,
                         "Warning: DSP minor version (%02x) does not match BLASTER variable (%02x).\n");
    return true;
}

void test_given_mixer(mixer_config& mixer, int16_t base) {
    if (mixer.io == UNDETERMINED)
        mixer.io = base;
    printf("Reset Mixer: ");
    if (!report_test(sb_mixer_detect(&mixer) == 0))
        fprintf(stderr, "Warning: Mixer behaviour does not match BLASTER variable.\n");
}

// On an SB 2 the mixer is an option, with a choice of ports of its own.
bool probe_ct1335(mixer_config& mixer, int16_t base) {
    // The base is known by now; if it were UNDETERMINED, the list would end before its first port.
    // With 0x220 the order is 0x220, 0x250, 0x260.
    const int16_t ports[] = {base, 0x250, 0x260, UNDETERMINED};
    mixer.type = MIXER_CT1335;
    printf("Probing Mixer ...\n");
    return probe(mixer.io, ports, PORT_CANDIDATE, [&] { return sb_mixer_detect(&mixer) == 0; });
}

void infer_mixer(sb_config& card) {
    mixer_config& mixer = card.mixer;
    // Assumes a mixer at the DSP's port. The branches below then give its type, or take the whole
    // assumption back.
    mixer.avail = true;
    mixer.io = card.io;
    if (is_sb16(card.dsp))
        mixer.type = MIXER_CT1745;
    else if (is_sb_pro(card.dsp))
        mixer.type = MIXER_CT1345;
    else if (!is_sb2(card.dsp) || !probe_ct1335(mixer, card.io))
        mixer = mixer_config_init();
}

void detect_mixer(sb_config& card) {
    if (card.mixer.avail)
        test_given_mixer(card.mixer, card.io);
    else
        infer_mixer(card);
    if (card.mixer.avail) {
        printf("Mixer Type: %d\n", card.mixer.type);
        printf("Mixer IO: 0x%x\n", card.mixer.io);
    }
}

int8_t decide_card_type(const sb_config& card) {
    if (is_sb16(card.dsp))
        return SB_TYPE_SB_16;
    if (is_sb_pro2(card))
        return SB_TYPE_SB_PRO2;
    if (is_sb_pro1(card))
        return SB_TYPE_SB_PRO1;
    if (is_sb2(card.dsp))
        return SB_TYPE_SB_2;
    return card.dsp.version_major >= DSP_SB1 ? SB_TYPE_SB_1X : UNDETERMINED;
}

} // namespace

int detect_sb(sb_config* card) {
    if (!detect_dsp_port(*card) || !detect_dsp_version(*card))
        return -1;
    // Must come before the IRQ and DMA, which an SB16 tells through its mixer.
    detect_mixer(*card);
    if (!detect_irq_and_dma(*card))
        return -1;
    detect_opl_chips(*card);

    // Set last, because detect_opl_chips takes a true flag to mean that the record came from
    // BLASTER.
    card->avail = true;
    // A type that BLASTER gave is kept, even if the card turned out to be another.
    if (card->type == UNDETERMINED)
        card->type = decide_card_type(*card);
    return 0;
}
