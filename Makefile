# The two commands of the README do all the set-up: `make play` runs the headless host on the bundled
# content, `make test` builds and runs every test (debug, with AddressSanitizer and UBSan).
JOBS ?= $(shell nproc)

.PHONY: play test test-release test-clang bench fuzz fuzz-build setup release dev clean

setup:
	@Tools/setup.sh

release: setup
	@cmake --preset release > /dev/null
	@cmake --build --preset release -j $(JOBS) --target tidewake

dev: setup
	@cmake --preset dev > /dev/null
	@cmake --build --preset dev -j $(JOBS)

play: release
	@build/release/tidewake play

test: dev
	@cd build/dev && ctest --output-on-failure -j $(JOBS)

# The same suites optimised: some faults only show where freed memory is reused, which the sanitizer prevents.
test-release: setup
	@cmake --preset release > /dev/null
	@cmake --build --preset release -j $(JOBS) --target TidewakeTests
	@cd build/release && ctest --output-on-failure -j $(JOBS)

# Everything built with the second compiler, and its suites run, so code that only one compiler accepts fails here.
test-clang: setup
	@cmake --preset clang > /dev/null
	@cmake --build --preset clang -j $(JOBS)
	@cd build/clang && ctest --output-on-failure -j $(JOBS)

bench: setup
	@cmake --preset release > /dev/null
	@cmake --build --preset release -j $(JOBS) --target TidewakeBenchmarks
	@build/release/TidewakeBenchmarks

# The fuzz targets (clang, libFuzzer with AddressSanitizer and UBSan), each run for FUZZ_SECONDS at once.
FUZZ_SECONDS ?= 180
fuzz-build: setup
	@cmake --preset fuzz > /dev/null
	@cmake --build --preset fuzz -j $(JOBS) --target TidewakeFuzzers

fuzz: fuzz-build
	@Tools/fuzz.sh $(FUZZ_SECONDS)

clean:
	@rm -rf build
