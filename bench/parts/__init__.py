"""The parts of the benchmark that bench/run runs, a module each."""
