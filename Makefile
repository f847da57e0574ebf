# Kolverpad: the two everyday commands are `make run` and `make test`.
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: run test setup configure build install package fuzz bench sanitize-test screenshots format format-check clean

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Builds and starts the program in author mode with the bundled demo guide.
run: build
	@bash scripts/run.sh $(BUILD)

# Builds and runs every test program.
test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Installs the two programs, the desktop entry, the file type, the icons and the manual under
# PREFIX (default /usr/local; DESTDIR is honoured).
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# Builds the Debian package kolverpad_<version>_<arch>.deb in $(BUILD).
package: build
	@cd $(BUILD) && cpack -G DEB

# The unit tests once more, built with the address and undefined-behaviour sanitizers.
sanitize-test: setup
	@cmake -S . -B build-asan -G Ninja -DKVP_SANITIZE=ON -DKVP_BENCH=OFF >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ctest --output-on-failure -j $(JOBS)

# Builds the fuzz targets with clang and runs each for FUZZ_SECONDS (default 600).
FUZZ_SECONDS ?= 600
fuzz: setup
	@bash scripts/fuzz.sh $(FUZZ_SECONDS)

# Generates the synthetic guides and prints the measured ratios.
bench: build
	@cmake --build $(BUILD) -j $(JOBS) --target kvp_bench
	@bash scripts/bench.sh $(BUILD)

# Screenshots of the main windows under Xvfb, into shots/.
screenshots: build
	@bash scripts/screenshots.sh $(BUILD)

# Lays out src/, tests/, bench/ and fuzz/ with the project's .clang-format.
format: setup
	@bash scripts/format.sh

# Fails, listing the files, when a source differs from the .clang-format layout (CI runs it).
format-check: setup
	@bash scripts/format.sh --check

clean:
	rm -rf $(BUILD) build-asan build-fuzz
