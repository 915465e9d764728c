# A thin front to the presets of CMakePresets.json.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30

# $(call build,PRESET[,TARGET]) configures the preset if that is still to do, and builds it.
build = { test -f build/$(1)/build.ninja || cmake --preset $(1); } && cmake --build build/$(1) -j $(JOBS) $(if $(2),--target $(2))

.PHONY: all packages run test check shots bench fuzz lint format clean
.NOTPARALLEL:

all: packages
	@$(call build,release)

packages:
	@scripts/install-packages

run: all
	@scripts/run

test: all
	ctest --preset release -j $(JOBS)

check: lint all
	@$(call build,asan)
	ctest --preset asan -j $(JOBS)
	@$(call build,tsan,threaded_tests)
	ctest --preset tsan -j $(JOBS)
	scripts/check-window

# The tour leaves a picture of every window; a feature's own scenario may then replace it with a fuller one.
shots: all
	rm -rf build/shots && mkdir build/shots
	cd build/shots && ../release/bin/play $(CURDIR)/tests/scenarios/every_window.lua
	cd build/shots && grep -l '\<shot(' --exclude=every_window.lua $(CURDIR)/tests/scenarios/*.lua | \
	  xargs -n 1 -P $(JOBS) ../release/bin/play

bench: all
	scripts/bench

fuzz: packages
	@$(call build,fuzz,fuzzers)
	JOBS=$(JOBS) scripts/fuzz $(FUZZ_SECONDS)

lint: all
	scripts/format --check
	scripts/check-layers
	luacheck --quiet bench content tests

format: packages
	scripts/format

clean:
	rm -rf build
