// The source of targets that have none of their own.
