-- Polls and calendar rows of the older shape, carried into the shape the program reads (the
-- step of this migration): a poll's old options into its poll text, the old calendar's
-- rows into appointments. A poll with an empty text counts as one without.
UPDATE campanha.quiz SET QUIZ = NULL WHERE QUIZ = '';
