# The two commands of the README: `make run` and `make test`.
BUILD      ?= build
BUILD_ASAN ?= build-asan
JOBS       ?= $(shell nproc)

.PHONY: run test build test-asan bench clean

build:
	scripts/setup.sh $(BUILD)

run: build
	$(BUILD)/src/app/kelvaro $(ARGS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) test-asan

test-asan:
	scripts/setup.sh $(BUILD_ASAN) -DKELVARO_SANITIZE=ON -DKELVARO_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_FLAGS_DEBUG=-g1
	ctest --test-dir $(BUILD_ASAN) --output-on-failure -j $(JOBS)

bench: build
	for b in $(BUILD)/bench/*/bench_*; do $$b; done

clean:
	rm -rf $(BUILD) $(BUILD_ASAN)
