-- The settings file that ships: the table every setting lives in, and the
-- file's own version. Every other row is added by the game on first write.
CREATE TABLE settings (name TEXT, value TEXT);
INSERT INTO settings (name, value) VALUES ('version', '1');
