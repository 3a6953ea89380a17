# The two commands a newcomer needs are `make play` and `make test`; each installs what is missing first.
ARGS ?=
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: bootstrap play test release-game install package bench asan fuzz format clean

bootstrap:
	@sh tools/bootstrap

play: bootstrap
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target pawtel
	./build/release/pawtel $(ARGS)

# The whole suite runs under a virtual X server, so the window tests draw for real.
XVFB := xvfb-run -a -s "-screen 0 1280x1024x24"

# The player-path suite plays its window half on the Release game, the build a player runs.
test: bootstrap
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target pawtel
	PAWTEL_GAME_BINARY=$(CURDIR)/build/release/pawtel $(XVFB) ctest --preset debug -j $(JOBS)

# A system install is `make install PREFIX=/usr`: the game becomes /usr/games/pawtel. DESTDIR
# stages it elsewhere, as packagers do.
PREFIX ?= /usr/local

release-game: bootstrap
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target pawtel pawtel_install_files

install: release-game
	cmake --install build/release --prefix $(PREFIX)

# Writes build/release/pawtel_<version>_<arch>.deb.
package: release-game
	cd build/release && cpack -G DEB

bench: bootstrap
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target pawtel_bench pawtel
	./build/release/pawtel_bench $(ARGS)

# Leaks are checked without a display; the GL driver's own leaks (in libraries it loads and unloads
# itself, so they cannot be named) would drown the game's, so the window pass checks memory errors only.
asan: bootstrap
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	env -u DISPLAY LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp ctest --preset asan -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0 $(XVFB) ctest --preset asan -j $(JOBS)

fuzz: bootstrap
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPAWTEL_FUZZ=ON \
		"-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address" >/dev/null
	cmake --build build/fuzz -j $(JOBS)

format:
	find app src tests bench fuzz -name '*.[ch]pp' | xargs clang-format -i

clean:
	rm -rf build
