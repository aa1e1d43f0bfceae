# Fresh Debian 12: `make run` to play, `make test` to build and pass every test.

PACKAGES := cmake make g++ pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev \
            qt6-base-dev libgl-dev libjpeg-dev clang libclang-rt-14-dev xvfb xauth fonts-dejavu-core \
            fonts-liberation2 fonts-comic-neue xdotool imagemagick x11-utils libxcb1-dev
JOBS     ?= $(shell nproc)
BUILD    := build
ASAN     := build-asan
FUZZ     := build-fuzz
FUZZ_SECONDS ?= 30
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
GAME     := $(BUILD)/window/draughts

.PHONY: all setup build build-asan build-fuzz run test test-unit test-asan test-fuzz bench clean

all: build

setup:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

build-asan: setup
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAUGHTS_SANITIZE=ON
	cmake --build $(ASAN) -j $(JOBS)

build-fuzz: setup
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDRAUGHTS_FUZZ=ON
	cmake --build $(FUZZ) -j $(JOBS)

# The game reads its piece pictures from Images/ under the folder it starts in.
run: build
	./$(GAME)

test-unit: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	cd $(ASAN) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-fuzz: build-fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) tests/fuzz/run-fuzzers $(FUZZ)

test: test-unit test-asan test-fuzz

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x $$b ] && $$b; done
	bench/startup-time.sh $(GAME)

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZ)
