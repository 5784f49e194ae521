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

# Every benchmark program, each figure the median of 5 runs, then the user
# actions again with the shop on a private server over loopback TCP
# (scripts/bench_server.sh), then one table of every benchmark beside its raw
# counterpart (bench/pairs.txt), the round trips' table and the lunch rush on
# both engines (bench/sales/lunch_rush). Every part runs; the status is 0 only when
# each program and the server run ended well and the table found no error.
BENCH_OUT ?= $(BUILD)/bench-results

bench: build
	rm -rf $(BENCH_OUT) && mkdir -p $(BENCH_OUT)
	status=0; \
	for b in $(BUILD)/bench/*/bench_*; do \
		[ -f $$b ] && [ -x $$b ] || continue; \
		$$b --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
			--benchmark_out=$(BENCH_OUT)/$$(basename $$b).json --benchmark_out_format=json \
			|| { echo "$$b failed" >&2; status=1; }; \
	done; \
	$(BUILD)/bench/sales/lunch_rush | tee $(BENCH_OUT)/lunch_rush.txt || { echo "the lunch rush failed" >&2; status=1; }; \
	scripts/bench_server.sh $(BUILD) $(BENCH_OUT) bench/pairs.txt --benchmark_repetitions=5 \
		--benchmark_report_aggregates_only=true || { echo "the server run failed" >&2; status=1; }; \
	python3 scripts/bench_table.py bench/pairs.txt $(BENCH_OUT)/*.json || status=1; \
	if [ -f $(BENCH_OUT)/round_trips.txt ]; then cat $(BENCH_OUT)/round_trips.txt; else status=1; fi; \
	cat $(BENCH_OUT)/lunch_rush.txt $(BENCH_OUT)/lunch_rush.server.txt 2>/dev/null || status=1; \
	exit $$status

clean:
	rm -rf $(BUILD) $(BUILD_ASAN)
