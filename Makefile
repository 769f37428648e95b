# make run   - install what is missing, build (Release) and start TINTORA
# make test  - install what is missing, build, fuzz the colour reader, and run every test, then
#              all again under AddressSanitizer and UndefinedBehaviorSanitizer, then the Windows
#              build's tests under Wine (make test-windows)
# make fuzz  - fuzz the colour reader for FUZZ_SECONDS (25) with libFuzzer, clang's sanitizers on
# make bench - ratios to floors: start-up and memory to a minimal Qt program's (bench/baseline.cpp),
#              on Linux and, with the Windows build made, tintora.exe's to the same program's for
#              Windows under Wine; --convert - to codes to a ten-line C filter's time
#              (bench/upcase.c); and the cost of a colour change, oklch() lines a second, and one
#              --convert's instructions
# make package - build (Release) and make the .deb, tintora_<version>_<arch>.deb in build/
# make windows - TINTORA for Windows in build-windows/, cross-built against a Qt for Windows and
#                an lcms2 that scripts/build-qt-windows.sh and build-lcms2-windows.sh build once
#                per machine
# make package-windows - the portable zip and the installer, in build-windows/
# make test-windows - the Windows build's tests under Wine, the installer's among them

BUILD_DIR := build
SANITIZE_DIR := build-sanitize
FUZZ_DIR := build-fuzz
WINDOWS_DIR := build-windows
FUZZ_SECONDS := 25
# Builds use every core; the Linux tests run two at a time (a test on the shared X session
# alone), the Windows build's three (those on the X session alone), as many Wine programs as run
# beside one another without their start-up timing out.
JOBS := $(shell nproc)
TEST_JOBS := 2
WINDOWS_TEST_JOBS := 3

.PHONY: run test bench package deps configure build build-sanitize build-fuzz fuzz windows \
	package-windows test-windows run-test-windows

deps:
	@scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

build-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
	cmake --build $(SANITIZE_DIR) -j$(JOBS)

# Only the fuzz target is built with clang; its corpus grows in $(FUZZ_DIR)/corpus.
build-fuzz: deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DTINTORA_FUZZ=ON \
		-DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
	cmake --build $(FUZZ_DIR) -j$(JOBS) --target fuzz_colourtext

fuzz: build-fuzz
	mkdir -p $(FUZZ_DIR)/corpus
	$(FUZZ_DIR)/tests/fuzz/fuzz_colourtext -max_total_time=$(FUZZ_SECONDS) -timeout=5 \
		-max_len=300 -dict=tests/fuzz/colour.dict -print_final_stats=1 \
		$(FUZZ_DIR)/corpus tests/fuzz/corpus

run: configure
	cmake --build $(BUILD_DIR) -j$(JOBS) --target tintora
	@scripts/run.sh $(BUILD_DIR)

test: build build-sanitize package-windows
	$(MAKE) fuzz
	scripts/with-x-session.sh ctest --test-dir $(BUILD_DIR) --output-on-failure -j$(TEST_JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		scripts/with-x-session.sh ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j$(TEST_JOBS)
	$(MAKE) run-test-windows

# Under Wine too, where the Windows build has been made (make windows).
bench: build
	bench/run.sh $(BUILD_DIR)
	@if [ -f $(WINDOWS_DIR)/CMakeCache.txt ]; then \
		cmake --build $(WINDOWS_DIR) -j$(JOBS) --target tintora tintora-baseline && \
		bench/wine.sh $(WINDOWS_DIR) $(BUILD_DIR); \
	else echo "Under Wine: not measured, no Windows build in $(WINDOWS_DIR) (make windows)"; fi

package: build
	cmake --build $(BUILD_DIR) --target package

# The pictures become pixels through the tintora-pixels of the Linux build.
windows: configure
	cmake --build $(BUILD_DIR) -j$(JOBS) --target tintora-pixels
	qt=$$(JOBS=$(JOBS) scripts/build-qt-windows.sh) && \
	lcms2=$$(JOBS=$(JOBS) scripts/build-lcms2-windows.sh) && \
	cmake -S . -B $(WINDOWS_DIR) -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_TOOLCHAIN_FILE=$$qt/lib/cmake/Qt6/qt.toolchain.cmake \
		-DTINTORA_LCMS2_WINDOWS=$$lcms2 \
		-DTINTORA_HOST_BUILD=$(CURDIR)/$(BUILD_DIR)
	cmake --build $(WINDOWS_DIR) -j$(JOBS)

package-windows: windows
	packaging/windows/package.sh $(WINDOWS_DIR)

test-windows: package-windows
	$(MAKE) run-test-windows

# The Windows build's unit and widget tests run side by side, each a Wine program of its own; the
# installed program's, on the X session, one at a time.
run-test-windows:
	scripts/with-x-session.sh ctest --test-dir $(WINDOWS_DIR) --output-on-failure -j$(WINDOWS_TEST_JOBS)
