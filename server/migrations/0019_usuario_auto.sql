-- The character a player's copy last joined a combat with, written by that copy on
-- the combat's start and cleared ("Null") when it closes: read and written by the
-- account's own user alone.
ALTER TABLE logins.usuario ADD COLUMN AUTO TEXT;
