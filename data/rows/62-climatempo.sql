-- Climate zones of the weather generator: base (maximum) temperature in degrees C for
-- each month in the northern (N) and southern (S) hemisphere and the humidity base (C).
-- The zone text is matched literally; the polar zone ends with a blank.

INSERT INTO climatempo (ID,ZONA_CLIMATICA,DESCRICAO,NJAN,NFEV,NMAR,NABR,NMAI,NJUN,NJUL,NAGO,NSET,NOUT,NNOV,NDEZ,SJAN,SFEV,SMAR,SABR,SMAI,SJUN,SJUL,SAGO,SSET,SOUT,SNOV,SDEZ,CJAN,CFEV,CMAR,CABR,CMAI,CJUN,CJUL,CAGO,CSET,COUT,CNOV,CDEZ) VALUES
(1,'Clima Equatorial','Quente e úmido o ano todo, entre os trópicos e junto à linha do equador: pouca diferença entre as estações, chuvas frequentes à tarde e florestas densas.',31,31,31,31,31,30,30,31,31,32,32,31,30,31,31,32,32,31,31,31,31,31,31,30,45,45,48,48,45,40,38,38,40,42,44,45),
(2,'Clima Tropical','Verão quente e chuvoso e inverno ameno e seco; savanas, cerrados e florestas tropicais.',25,26,28,30,32,33,33,32,31,29,27,25,33,32,31,29,27,25,25,26,28,30,32,33,20,20,22,25,30,38,40,38,32,25,22,20),
(3,'Clima Subtropical','Quatro estações bem marcadas: verões quentes, invernos frescos com geadas ocasionais e chuvas distribuídas ao longo do ano.',13,15,18,22,26,30,32,31,27,22,17,14,32,31,27,22,17,14,13,15,18,22,26,30,28,28,27,25,22,20,18,18,22,25,28,30),
(4,'Clima Frio','Invernos longos com neve e verões curtos e amenos; florestas de coníferas, estepes e montanhas.',-4,-2,3,10,16,21,23,21,15,8,2,-3,23,21,15,8,2,-3,-4,-2,3,10,16,21,30,28,26,24,24,26,28,28,28,30,32,32),
(5,'Clima Polar ','Gelo e neve quase o ano inteiro, com um verão breve em que a temperatura mal passa de zero; noites e dias de meses nos extremos do ano.',-28,-28,-24,-16,-6,2,5,3,-3,-13,-22,-26,5,3,-3,-13,-22,-26,-28,-28,-24,-16,-6,2,12,12,12,14,18,22,25,24,20,16,14,12);
