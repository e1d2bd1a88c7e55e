# A thin wrapper over CMake. build/bin/ holds the programs and the files they ship; the user's
# files live in the user's folder (see the README).
JOBS ?= $(shell nproc)
BUILD := build
BUILD_ASAN := build-asan
BUILD_BENCH := build-bench
BUILD_FUZZ := build-fuzz
# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 60
CTEST_ENV := QT_QPA_PLATFORM=offscreen
PREFIX ?= /usr/local

.PHONY: setup build run test test-fast test-asan bench fuzz install uninstall package clean

setup:
	@./tools/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/bin && ./zendra

# The programs (stripped), their files, menu entries, icons and manual pages under $(PREFIX)
# (make install PREFIX=$$HOME/.local); uninstall removes them again, nothing of the user's files.
install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

uninstall: build
	./tools/uninstall.sh $(BUILD) $(PREFIX)

# A Debian package of the same, in build/package/.
package: build
	cd $(BUILD) && cpack -G DEB

# The whole suite, then once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test: test-fast test-asan

test-fast: build
	cd $(BUILD) && $(CTEST_ENV) ctest --output-on-failure -j $(JOBS)

test-asan: setup
	cmake -S . -B $(BUILD_ASAN) -DCMAKE_BUILD_TYPE=Debug -DSUITE_SANITIZE=ON
	cmake --build $(BUILD_ASAN) -j $(JOBS)
	cd $(BUILD_ASAN) && $(CTEST_ENV) ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

bench: setup
	cmake -S . -B $(BUILD_BENCH) -DCMAKE_BUILD_TYPE=Release -DSUITE_BENCH=ON
	cmake --build $(BUILD_BENCH) -j $(JOBS)
	@# Only the benchmark programs themselves: AUTOMOC leaves bench_*_autogen folders beside them.
	@for b in $(BUILD_BENCH)/bench/bench_*; do \
		case "$$b" in *_autogen) continue;; esac; \
		[ -f "$$b" ] && [ -x "$$b" ] || continue; \
		echo "== $$b"; $(CTEST_ENV) "$$b" || exit 1; \
	done

# Every fuzz target for FUZZ_SECONDS under libFuzzer (clang), new inputs merged into fuzz/corpus/.
fuzz:
	@./tools/setup.sh --fuzz
	cmake -S . -B $(BUILD_FUZZ) -DCMAKE_BUILD_TYPE=Debug -DSUITE_SANITIZE=ON -DSUITE_FUZZ=ON \
		-DCMAKE_CXX_COMPILER=clang++-14
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target fuzz_targets
	FUZZ_SECONDS=$(FUZZ_SECONDS) ./fuzz/run.sh $(BUILD_FUZZ)/fuzz

clean:
	rm -rf $(BUILD) $(BUILD_ASAN) $(BUILD_BENCH) $(BUILD_FUZZ)
