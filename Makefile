# make run   - install what is missing, build (Release) and start TINTORA
# make test  - install what is missing, build, and run every test, then all again under
#              AddressSanitizer and UndefinedBehaviorSanitizer
# make bench - start-up, memory and the cost of a colour change, against a minimal Qt program
# make package - build (Release) and make the .deb, tintora_<version>_<arch>.deb in build/

BUILD_DIR := build
SANITIZE_DIR := build-sanitize
JOBS := 2

.PHONY: run test bench package deps configure build build-sanitize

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

run: configure
	cmake --build $(BUILD_DIR) -j$(JOBS) --target tintora
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
		echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): run it under a virtual X server, e.g. scripts/with-x-session.sh $(BUILD_DIR)/src/tintora"; \
		exit 1; \
	fi
	$(BUILD_DIR)/src/tintora

test: build build-sanitize
	scripts/with-x-session.sh ctest --test-dir $(BUILD_DIR) --output-on-failure
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		scripts/with-x-session.sh ctest --test-dir $(SANITIZE_DIR) --output-on-failure

bench: build
	bench/run.sh $(BUILD_DIR)

package: build
	cmake --build $(BUILD_DIR) --target package
