# build/velmaro: the program on the simulated PC, with the real Allegro's timer.
find_package(Threads REQUIRED)
find_library(ALLEGRO_LIBRARY alleg REQUIRED)

list_sources(SIM_SOURCES platform/sim/*.cpp)
list_sources(NATIVE_SOURCES platform/sim/native/*.cpp)

add_executable(velmaro ${MAIN_SOURCE} ${PROGRAM_SOURCES} ${PC_SOURCES} ${SIM_SOURCES} ${NATIVE_SOURCES})
target_include_directories(velmaro PRIVATE platform/sim/include platform/sim/native)
target_compile_options(velmaro PRIVATE -g -O1)
target_link_options(velmaro PRIVATE -Wl,--wrap=install_timer)
target_link_libraries(velmaro PRIVATE ${ALLEGRO_LIBRARY} Threads::Threads)
