# SPDX-License-Identifier: GPL-3.0-or-later
# Entry points for building, running and testing Ondalog.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps configure build run test sanitize test-interop package icons screenshots bench fuzz configure-windows windows test-windows clean

deps:
	./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Everything: the program, its tests, benchmarks and screenshot tool.
build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The program alone, so that the window comes up without waiting for the tests.
run: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target ondalog
	./$(BUILD_DIR)/ondalog

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

SANITIZE_DIR ?= build-sanitize
# Every test again, on a build of its own with AddressSanitizer and UndefinedBehaviorSanitizer:
# a memory fault, a leak or undefined behaviour fails the test that meets it.
sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DONDALOG_SANITIZE=ON -DONDALOG_BENCH=OFF
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# An ADIF export imported into xlog and KLog through their own import menus, and what
# they stored of the reports checked (Debian's packages of both, installed here).
test-interop: configure
	./scripts/install-deps --interop
	cmake --build $(BUILD_DIR) -j $(JOBS) --target write_adif_export
	./tests/interop/adif_import_test.sh $(BUILD_DIR)/tests/write_adif_export

WINDOWS_BUILD_DIR ?= build-windows
# The Windows build's tests under Wine (in a Wine prefix inside $(WINDOWS_BUILD_DIR)),
# the end-to-end check beside the Linux program, and the list of tests skipped on
# Windows with their reasons.
test-windows: configure
	./scripts/install-deps --windows
	cmake --build $(BUILD_DIR) -j $(JOBS) --target ondalog
	JOBS=$(JOBS) ./tests/wine/test_windows.sh . $(WINDOWS_BUILD_DIR) $(BUILD_DIR)

# The Debian package, $(BUILD_DIR)/ondalog_<version>_<arch>.deb.
package: build
	cmake --build $(BUILD_DIR) --target package

# Renders the PNG icons from the SVG, and the Windows icon from those; run after changing
# the SVG, and commit the result.
APP_ID = io.github.ondalog.Ondalog
ICON_SIZES = 16 22 24 32 48 64 128 256
WINDOWS_ICON_SIZES = 16 24 32 48 64
icons:
	./scripts/install-deps --icons
	for size in $(ICON_SIZES); do \
	  mkdir -p desktop/icons/$${size}x$${size} && \
	  rsvg-convert -w $$size -h $$size desktop/$(APP_ID).svg -o desktop/icons/$${size}x$${size}/$(APP_ID).png; \
	done
	icotool -c -o desktop/icons/$(APP_ID).ico \
	  $(foreach size,$(WINDOWS_ICON_SIZES),desktop/icons/$(size)x$(size)/$(APP_ID).png) \
	  --raw=desktop/icons/256x256/$(APP_ID).png

screenshots: build
	QT_QPA_PLATFORM=offscreen:configfile=tests/windows/screens/1280x1024.json ./$(BUILD_DIR)/ondalog_screenshots docs

bench: build
	./$(BUILD_DIR)/bench/ondalog_bench

FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
# Each target grows its own corpus in $(FUZZ_DIR), starting from the seeds in fuzz/corpus.
fuzz: deps
	./scripts/install-deps --fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DONDALOG_FUZZ=ON -DONDALOG_TESTS=OFF -DONDALOG_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_log_file fuzz_log_write fuzz_recovery_journal
	for target in log_file log_write recovery_journal; do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$target && \
	  dict=; [ -f fuzz/$$target.dict ] && dict=-dict=fuzz/$$target.dict; \
	  seeds=; [ -d fuzz/corpus/$$target ] && seeds=fuzz/corpus/$$target; \
	  QT_QPA_PLATFORM=offscreen ./$(FUZZ_DIR)/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) \
	    $$dict -print_final_stats=1 -artifact_prefix=$(FUZZ_DIR)/$$target- \
	    $(FUZZ_DIR)/corpus/$$target $$seeds || exit 1; \
	done

# Ondalog for Windows, cross-built with mingw-w64 against Qt built for Windows from
# Debian's source (the first time, building that Qt takes about an hour; it is kept in
# ~/.cache/ondalog for every later build).
configure-windows:
	./scripts/install-deps --windows
	./scripts/build-qt-windows
	cmake -S . -B $(WINDOWS_BUILD_DIR) -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw64-toolchain.cmake \
	  -DONDALOG_QT_WINDOWS="$$(./scripts/build-qt-windows --prefix)" -DCMAKE_BUILD_TYPE=RelWithDebInfo

# $(WINDOWS_BUILD_DIR)/Ondalog-<version>-windows-x64.zip, the program to unzip and run, and
# $(WINDOWS_BUILD_DIR)/Ondalog-<version>-setup.exe, its installer.
windows: configure-windows
	cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS) --target windows_packages

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR) $(SANITIZE_DIR) $(WINDOWS_BUILD_DIR)
