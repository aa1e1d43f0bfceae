# form reader fuzz target
