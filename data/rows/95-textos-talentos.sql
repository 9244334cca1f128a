-- Feat summaries and descriptions in Portuguese, keyed by id and name (the guard fails the build
-- on a moved row).

CREATE TEMP TABLE textos_guarda (linhas INTEGER CHECK (linhas = 1));

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Bônus base de ataque +4, Lutar às Cegas, Sabedoria 19.' || char(10) || 'Benefício: Usando sentidos como a audição aguçada e a sensibilidade a vibrações, você detecta a localização de oponentes a até 1,5 m de você. Invisibilidade e escuridão não fazem diferença, e você também percebe seres incorpóreos.'
 WHERE ID = 2 AND TALENTO = 'Percepção às Cegas, Raio de 1,5 m';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: For 13, capacidade de expulsar ou fascinar mortos-vivos, Ataque Poderoso.' || char(10) || 'Benefício: Como ação livre, gaste uma das suas tentativas de expulsar ou fascinar mortos-vivos para somar o bônus de Carisma ao dano com armas por 1 rodada completa.'
 WHERE ID = 4 AND TALENTO = 'Poder Divino';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Capacidade de expulsar mortos-vivos, Expulsão Adicional.' || char(10) || 'Benefício: Você pode gastar uma das suas tentativas de expulsar mortos-vivos para somar 2d6 pontos de dano de energia sagrada a todos os seus ataques corpo a corpo bem-sucedidos contra mortos-vivos até o fim da sua próxima ação. É uma habilidade sobrenatural.'
 WHERE ID = 5 AND TALENTO = 'Vingança Divina';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Música de bardo.' || char(10) || 'Benefício: Você pode usar a música de bardo quatro vezes a mais por dia.' || char(10) || 'Normal: Bardos sem o talento Música Adicional usam a música de bardo uma vez por dia por nível.' || char(10) || 'Especial: Você pode escolher este talento várias vezes, somando mais quatro usos da música de bardo a cada vez.'
 WHERE ID = 9 AND TALENTO = 'Música Adicional';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Bônus base de ataque +3, Sab 19.' || char(10) || 'Benefício: Atacantes não recebem o bônus normal de +2 de ataque ao flanquear você. Este talento não tem efeito quando você é atacado sem o benefício do seu modificador de Destreza na CA, como quando está desprevenido ou é alvo de um ataque furtivo.'
 WHERE ID = 10 AND TALENTO = 'Olhos na Nuca';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 15, Corrida.' || char(10) || 'Benefício: Correndo ou fazendo uma investida, você pode mudar de direção uma vez, em até 90 graus. Não funciona com armadura média ou pesada nem com carga média ou pesada. Numa investida, você precisa se mover 3 m em linha reta depois da curva para manter a investida.' || char(10) || 'Normal: Sem este talento, só é possível correr ou fazer investida em linha reta.'
 WHERE ID = 12 AND TALENTO = 'Pés Ligeiros';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Reflexos de Combate, bônus base de ataque +2.' || char(10) || 'Benefício: Você pode fazer um ataque de oportunidade contra um oponente em investida que entre numa área que você ameaça. Seu ataque de oportunidade acontece logo antes da resolução do ataque da investida.' || char(10) || 'Normal: Você só recebe ataque de oportunidade contra quem sai de um quadrado que você ameaça.'
 WHERE ID = 13 AND TALENTO = 'Manter a Linha';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Bônus base de ataque +2, Derrubar Aprimorado, For 15.' || char(10) || 'Benefício: Sempre que causar 10 ou mais pontos de dano ao oponente em corpo a corpo, você faz uma tentativa de derrubar o mesmo alvo como ação livre.'
 WHERE ID = 14 AND TALENTO = 'Derrubar com Golpe';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Repelir Plantas, capacidade de conjurar Falar com Plantas.' || char(10) || 'Benefício: Você pode fascinar ou comandar criaturas planta como um clérigo mau fascina mortos-vivos. Para comandar uma planta, é preciso poder falar com ela por um efeito de Falar com Plantas, o que pode ser feito mentalmente. A habilidade pode ser usada um número total de vezes por dia igual a 3 + seu modificador de Carisma, e o seu maior nível de conjurador determina o nível com que você fascina plantas.'
 WHERE ID = 16 AND TALENTO = 'Controlar Plantas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Capacidade de conjurar Detectar Animais ou Plantas.' || char(10) || 'Benefício: Você pode expulsar (mas não destruir) criaturas planta como um clérigo bom expulsa mortos-vivos; resultados de destruição contam como expulsão normal, e plantas imóveis contam como criaturas que não podem fugir. A habilidade pode ser usada um número total de vezes por dia igual a 3 + seu modificador de Carisma, e o seu maior nível de conjurador determina o nível com que você expulsa plantas.'
 WHERE ID = 21 AND TALENTO = 'Repelir Plantas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Foco em Arma (arma escolhida), bônus base de ataque +4.' || char(10) || 'Benefício: Com a arma escolhida, você recebe +4 de bônus na jogada para confirmar uma ameaça de sucesso decisivo.' || char(10) || 'Especial: Um guerreiro pode escolher Decisivo Poderoso como um dos seus talentos adicionais de guerreiro.' || char(10) || 'Você pode escolher Decisivo Poderoso várias vezes, com a mesma arma ou com outra; com a mesma arma, os efeitos se acumulam.'
 WHERE ID = 22 AND TALENTO = 'Decisivo Poderoso';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Metade do dano de uma magia sagrada vem diretamente do poder divino e, por isso, não é reduzida por Proteção contra Elementos ou magias semelhantes; a outra metade é normal. Uma magia sagrada ocupa um espaço de magia dois níveis acima do nível real da magia. Só magias divinas podem ser sagradas.'
 WHERE ID = 23 AND TALENTO = 'Magia Sagrada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Tiro Certeiro, Tiro Preciso, bônus base de ataque +3.' || char(10) || 'Benefício: Seus alvos só recebem +2 de bônus na Classe de Armadura por cobertura. Não tem efeito contra inimigos sem cobertura ou com cobertura total.' || char(10) || 'Normal: A cobertura normalmente concede +4 de bônus na CA.' || char(10) || 'Especial: Um guerreiro pode escolher Tiro Aguçado como um dos seus talentos adicionais.'
 WHERE ID = 24 AND TALENTO = 'Tiro Aguçado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Qualquer outro talento metamágico, 5 graduações em Conhecimento (arcano).' || char(10) || 'Benefício: Ao usar uma magia com o descritor ácido, frio, eletricidade, fogo ou sônico, você pode modificá-la para causar dano não letal no lugar do dano de energia indicado. A magia alterada ocupa um espaço do nível normal.' || char(10) || 'A magia alterada funciona normalmente em todos os aspectos, exceto o tipo de dano.'
 WHERE ID = 25 AND TALENTO = 'Substituição por Dano Não Letal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Int 13, Especialização em Combate, bônus base de ataque +6.' || char(10) || 'Benefício: Ao usar Especialização em Combate para melhorar a Classe de Armadura, o número que você subtrai do ataque e soma à CA pode ser qualquer um que não exceda o seu bônus base de ataque.' || char(10) || 'Este talento elimina o máximo de +5 de Especialização em Combate.'
 WHERE ID = 26 AND TALENTO = 'Especialização em Combate Superior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: O personagem recebe +1 de bônus de armadura natural na CA, ou o seu bônus de armadura natural aumenta em 1.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 28 AND TALENTO = 'Pele Blindada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: 24 graduações em Sobrevivência, cinco ou mais inimigos prediletos.' || char(10) || 'Benefício: Qualquer arma que o personagem empunhe contra um dos seus inimigos prediletos é tratada como arma de perdição contra esse tipo de criatura (o bônus de melhoria aumenta em +2 e ela causa +2d6 pontos de dano). Não se acumula com habilidades semelhantes.'
 WHERE ID = 33 AND TALENTO = 'Flagelo dos Inimigos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Des 25.' || char(10) || 'Benefício: O personagem age como se estivesse sob Velocidade por 5 rodadas por dia, não necessariamente seguidas. Ativar este poder é uma ação livre.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes; a cada vez, recebe mais 5 rodadas de Velocidade por dia.'
 WHERE ID = 34 AND TALENTO = 'Velocidade Ofuscante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Con 25, postura defensiva 3/dia.' || char(10) || 'Benefício: Os bônus da postura defensiva do personagem passam a +4 de Força, +6 de Constituição, +4 de bônus de resistência em todos os testes de resistência e +6 de bônus de esquiva na CA.'
 WHERE ID = 36 AND TALENTO = 'Baluarte de Defesa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Fúria 5/dia, tendência caótica.' || char(10) || 'Benefício: Qualquer arma que o personagem empunhe em fúria é tratada como arma anárquica (de tendência caótica, causa 2d6 pontos de dano extra contra criaturas ordeiras). Não se acumula com habilidades semelhantes.'
 WHERE ID = 37 AND TALENTO = 'Fúria Caótica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Esquiva, Mobilidade, Tiro Certeiro.' || char(10) || 'Benefício: O personagem não provoca ataques de oportunidade ao disparar um arco quando ameaçado.' || char(10) || 'Normal: Sem este talento, o personagem provoca ataques de oportunidade de todos os oponentes que o ameaçam sempre que usa um arco.'
 WHERE ID = 38 AND TALENTO = 'Arquearia de Combate';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Criar Armas e Armaduras Mágicas, 28 graduações em Conhecimento (arcano), 28 graduações em Identificar Magia.' || char(10) || 'Benefício: O personagem pode criar armas e armaduras mágicas que excedem os limites normais desses itens.'
 WHERE ID = 39 AND TALENTO = 'Criar Armas e Armaduras Mágicas Épicas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Criar Bastão, 32 graduações em Conhecimento (arcano), 32 graduações em Identificar Magia.' || char(10) || 'Benefício: O personagem pode criar bastões que excedem os limites normais desses itens.'
 WHERE ID = 40 AND TALENTO = 'Criar Bastão Épico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Criar Cajado, 35 graduações em Conhecimento (arcano), 35 graduações em Identificar Magia.' || char(10) || 'Benefício: O personagem pode criar cajados que excedem os limites normais desses itens.'
 WHERE ID = 41 AND TALENTO = 'Criar Cajado Épico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Criar Item Maravilhoso, 26 graduações em Conhecimento (arcano), 26 graduações em Identificar Magia.' || char(10) || 'Benefício: O personagem pode criar itens maravilhosos que excedem os limites normais desses itens.'
 WHERE ID = 42 AND TALENTO = 'Criar Item Maravilhoso Épico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Con 21.' || char(10) || 'Benefício: O personagem recebe redução de dano 3/-. Não se acumula com redução de dano de itens mágicos ou efeitos mágicos não permanentes, mas se acumula com a de efeitos mágicos permanentes, habilidades de classe ou deste próprio talento.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes; a cada vez, a redução de dano aumenta em 3.'
 WHERE ID = 43 AND TALENTO = 'Redução de Dano Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Flagelo dos Inimigos, 30 graduações em Sobrevivência, cinco ou mais inimigos prediletos.' || char(10) || 'Benefício: Sempre que o personagem conseguir um sucesso decisivo contra um dos seus inimigos prediletos, o alvo precisa passar num teste de Fortitude (CD 10 + metade do nível de ranger + modificador de Sabedoria do personagem) ou morre instantaneamente.' || char(10) || 'Especial: Criaturas imunes a sucessos decisivos não são afetadas.'
 WHERE ID = 45 AND TALENTO = 'Morte dos Inimigos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 25, habilidade de classe mente escorregadia.' || char(10) || 'Benefício: Uma vez por rodada, quando for alvo de um efeito que exige um teste de resistência de Fortitude, o personagem pode fazer um teste de Reflexos no lugar para evitar o efeito (evasão não se aplica).'
 WHERE ID = 47 AND TALENTO = 'Fortitude Ágil';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 25, habilidade de classe mente escorregadia.' || char(10) || 'Benefício: Uma vez por rodada, quando for alvo de um efeito que exige um teste de resistência de Vontade, o personagem pode fazer um teste de Reflexos no lugar para evitar o efeito (evasão não se aplica).'
 WHERE ID = 48 AND TALENTO = 'Vontade Ágil';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Iniciativa Aprimorada.' || char(10) || 'Benefício: Se o personagem fizer uma investida contra um inimigo na primeira rodada de combate (ou na rodada de surpresa, se puder agir nela), pode fazer um ataque total contra esse oponente.' || char(10) || 'Normal: Sem este talento, só é possível fazer um único ataque na investida.'
 WHERE ID = 49 AND TALENTO = 'Investida Atroz';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 25, Tiro Longo, Tiro Certeiro, 20 graduações em Observar.' || char(10) || 'Benefício: O personagem pode arremessar ou disparar uma arma à distância contra qualquer alvo dentro da linha de visão, sem penalidade de distância.'
 WHERE ID = 50 AND TALENTO = 'Tiro Distante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Escolha um tipo de energia (ácido, frio, eletricidade, fogo ou sônico). O personagem recebe resistência 10 a esse tipo de energia, ou a resistência que já tem aumenta em 10. Não se acumula com resistência a energia de itens mágicos ou efeitos mágicos não permanentes.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes; escolhendo o mesmo tipo de energia, os efeitos se acumulam.'
 WHERE ID = 53 AND TALENTO = 'Resistência a Energia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 25, Esquiva, 30 graduações em Acrobacia, evasão aprimorada, habilidade de classe rolamento defensivo.' || char(10) || 'Benefício: Uma vez por rodada, quando for atingido pelo oponente escolhido para a esquiva, o personagem evita automaticamente todo o dano do ataque.'
 WHERE ID = 55 AND TALENTO = 'Esquiva Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Con 25, Tolerância.' || char(10) || 'Benefício: Sempre que o personagem fizer um teste para uma ação física que se prolonga no tempo, recebe +10 de bônus no teste.'
 WHERE ID = 57 AND TALENTO = 'Tolerância Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você aprende mais um poder.' || char(10) || 'Pré-requisitos: 21º nível de personagem, capacidade de manifestar poderes do nível máximo normal em pelo menos uma classe psiônica.' || char(10) || 'Benefício: Você aprende um poder adicional de qualquer nível até o maior que manifesta, de qualquer lista, inclusive de outra disciplina ou de outra classe.' || char(10) || 'Especial: Você pode escolher este talento várias vezes; a cada vez, aprende um novo poder de qualquer nível até o maior que manifesta.'
 WHERE ID = 58 AND TALENTO = 'Conhecimento Expandido Épico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: O personagem recebe +4 de bônus em todos os testes de resistência de Fortitude.'
 WHERE ID = 59 AND TALENTO = 'Fortitude Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Car 25, 30 graduações em Atuação, habilidade de classe música de bardo.' || char(10) || 'Benefício: Todos os bônus de competência, de esquiva e de moral concedidos pela música de bardo do personagem aumentam em +1. Com a habilidade inspirar grandeza, ela concede um Dado de Vida adicional.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 61 AND TALENTO = 'Inspiração Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Recebe +1 de bônus em todos os ataques.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 63 AND TALENTO = 'Proeza Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: O personagem recebe +4 de bônus em todos os testes de resistência de Reflexos.'
 WHERE ID = 65 AND TALENTO = 'Reflexos Épicos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: O personagem recebe +4 de bônus nos testes de Blefar, Diplomacia, Obter Informação, Intimidação e Atuação.'
 WHERE ID = 66 AND TALENTO = 'Reputação Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: 20 graduações na perícia escolhida.' || char(10) || 'Benefício: O personagem recebe +10 de bônus em todos os testes dessa perícia.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos não se acumulam: a cada vez, ele se aplica a uma perícia diferente.'
 WHERE ID = 67 AND TALENTO = 'Foco em Perícia Épico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 21, Corrida.' || char(10) || 'Benefício: O deslocamento do personagem aumenta em 9 m. Não se acumula com aumentos de deslocamento de itens mágicos ou efeitos mágicos não permanentes.' || char(10) || 'Especial: Só funciona com armadura média, armadura leve ou sem armadura.'
 WHERE ID = 68 AND TALENTO = 'Velocidade Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Foco em Magia Maior e Foco em Magia na escola escolhida, capacidade de conjurar pelo menos uma magia de 9º nível dessa escola.' || char(10) || 'Benefício: Some +1 à CD de todos os testes de resistência contra magias da escola escolhida; acumula-se com os bônus de Foco em Magia e Foco em Magia Maior.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos não se acumulam: a cada vez, ele se aplica a uma escola diferente.'
 WHERE ID = 69 AND TALENTO = 'Foco em Magia Épico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: O personagem recebe +30 pontos de vida.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 73 AND TALENTO = 'Vitalidade Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Foco em Arma com a arma escolhida.' || char(10) || 'Benefício: Some +2 de bônus em todas as jogadas de ataque do personagem com a arma escolhida.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos não se acumulam: a cada vez, ele se aplica a um tipo diferente de arma.'
 WHERE ID = 74 AND TALENTO = 'Foco em Arma Épico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Foco em Arma Épico, Foco em Arma, Especialização em Arma (todos com a arma escolhida).' || char(10) || 'Benefício: Some +4 a todo o dano que o personagem causa com a arma escolhida. Com uma arma à distância, o bônus só vale se o alvo estiver a até 9 m.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos não se acumulam: a cada vez, ele se aplica a um tipo diferente de arma.'
 WHERE ID = 75 AND TALENTO = 'Especialização em Arma Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: O personagem recebe +4 de bônus em todos os testes de resistência de Vontade.'
 WHERE ID = 76 AND TALENTO = 'Vontade Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 21, Sab 19, Desviar Objetos, Ataque Desarmado Aprimorado.' || char(10) || 'Benefício: O personagem pode desviar qualquer ataque à distância (inclusive magias que exigem ataque de toque à distância) como se fossem flechas.'
 WHERE ID = 77 AND TALENTO = 'Deflexão Excepcional';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = 'Troca bônus de ataque corpo a corpo por dano.', DESCRICAO = 'Pré-requisito: For 13.' || char(10) || 'Benefício: Na sua ação, antes de fazer as jogadas de ataque de uma rodada, você pode subtrair um número de todas as jogadas de ataque corpo a corpo e somar o mesmo número a todas as jogadas de dano corpo a corpo. Esse número não pode exceder seu bônus base de ataque. A penalidade nos ataques e o bônus no dano valem até o seu próximo turno.' || char(10) || 'Especial: Se você atacar com uma arma de duas mãos, ou com uma arma de uma mão empunhada com as duas, some o dobro do número subtraído das jogadas de ataque. Você não pode somar o bônus de Ataque Poderoso ao dano de uma arma leve (exceto ataques desarmados ou com armas naturais), embora a penalidade nas jogadas de ataque continue valendo. (Normalmente, uma arma dupla é tratada como uma arma de uma mão e uma arma leve. Se você escolher usar uma arma dupla como arma de duas mãos, atacando com apenas uma das pontas na rodada, ela é tratada como arma de duas mãos.)' || char(10) || 'Um guerreiro pode escolher Ataque Poderoso como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 78 AND TALENTO = 'Ataque Poderoso';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Some metade do resultado máximo do modificador de idade máxima da raça do personagem às suas categorias de meia-idade, velho e venerável, e calcule a idade máxima com a nova categoria venerável. Este talento não pode baixar a categoria de idade atual.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 80 AND TALENTO = 'Longevidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Três ou mais ataques naturais.' || char(10) || 'Benefício: Os ataques secundários da criatura com armas naturais sofrem só -2 de penalidade.' || char(10) || 'Normal: Sem este talento, os ataques secundários com armas naturais sofrem -5 de penalidade.'
 WHERE ID = 81 AND TALENTO = 'Ataques Múltiplos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: For 13, Ataque Poderoso.' || char(10) || 'Benefício: Ao tentar atropelar um oponente, o alvo não pode escolher se esquivar, e você recebe +4 de bônus no teste de Força para derrubá-lo.' || char(10) || 'Normal: Sem este talento, o alvo de um atropelamento pode escolher se esquivar ou bloquear você.' || char(10) || 'Especial: Um guerreiro pode escolher Atropelar Aprimorado como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 82 AND TALENTO = 'Atropelar Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Con 25.' || char(10) || 'Benefício: O personagem recebe cura acelerada 3, ou a sua cura acelerada aumenta em 3. Não se acumula com cura acelerada de itens mágicos ou efeitos mágicos não permanentes.' || char(10) || 'Especial: Este talento pode ser escolhido várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 84 AND TALENTO = 'Cura Acelerada Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Forjar Anel, 35 graduações em Conhecimento (arcano), 35 graduações em Identificar Magia.' || char(10) || 'Benefício: O personagem pode forjar anéis mágicos que excedem os limites normais desses itens.'
 WHERE ID = 85 AND TALENTO = 'Forjar Anel Épico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: O Carisma do personagem aumenta em 1 ponto.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 86 AND TALENTO = 'Carisma Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: A Constituição do personagem aumenta em 1 ponto.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 87 AND TALENTO = 'Constituição Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: A Destreza do personagem aumenta em 1 ponto.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 88 AND TALENTO = 'Destreza Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: A Inteligência do personagem aumenta em 1 ponto.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 89 AND TALENTO = 'Inteligência Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Car 25, habilidade de destruir (de classe ou de poder concedido de domínio).' || char(10) || 'Benefício: Sempre que o personagem acertar um ataque de destruir, soma ao dano o dobro do nível adequado (em vez de apenas o nível).' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam (dobrar duas vezes equivale a triplicar, e assim por diante).'
 WHERE ID = 90 AND TALENTO = 'Destruição Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: A Força do personagem aumenta em 1 ponto.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 91 AND TALENTO = 'Força Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: A Sabedoria do personagem aumenta em 1 ponto.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 92 AND TALENTO = 'Sabedoria Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: 30 graduações em Atuação, habilidade de classe música de bardo.' || char(10) || 'Benefício: Dobra o número de aliados que o personagem afeta com inspirar competência ou inspirar grandeza. Ao inspirar competência em vários aliados, pode escolher perícias diferentes para cada um.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam (dobrar duas vezes equivale a triplicar, e assim por diante).'
 WHERE ID = 93 AND TALENTO = 'Inspiração em Grupo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Habilidade de classe destruir o mal, qualquer tendência boa.' || char(10) || 'Benefício: Qualquer arma que o personagem empunhe é tratada como arma sagrada (de tendência boa, causa 2d6 pontos de dano extra contra criaturas malignas). Se a arma já tiver tendência, este talento não tem efeito sobre ela.'
 WHERE ID = 95 AND TALENTO = 'Golpe Sagrado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 19, Sab 19, Tiro Certeiro, Tiro Preciso, habilidade de classe flecha da morte.' || char(10) || 'Benefício: Some +2 à CD das flechas da morte do personagem. Este talento pode ser escolhido várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 98 AND TALENTO = 'Flecha da Morte Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Car 25, habilidade de classe aura de coragem.' || char(10) || 'Benefício: A aura de coragem do personagem concede +8 de bônus de moral nos testes de resistência contra efeitos de medo.'
 WHERE ID = 99 AND TALENTO = 'Aura de Coragem Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Car 25, habilidade de classe aura de desespero.' || char(10) || 'Benefício: A aura de desespero do personagem impõe -4 de penalidade de moral em todos os testes de resistência.'
 WHERE ID = 100 AND TALENTO = 'Aura de Desespero Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Conjurar em Combate, 25 graduações em Concentração.' || char(10) || 'Benefício: O personagem não provoca ataques de oportunidade ao conjurar magias quando ameaçado.'
 WHERE ID = 101 AND TALENTO = 'Conjurar em Combate Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 21, Reflexos de Combate.' || char(10) || 'Benefício: Não há limite para o número de ataques de oportunidade que o personagem pode fazer numa rodada (mas ainda só um por oportunidade).'
 WHERE ID = 102 AND TALENTO = 'Reflexos de Combate Aprimorados';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Visão no escuro.' || char(10) || 'Benefício: O alcance da visão no escuro do personagem dobra. Não se acumula com visão no escuro de itens mágicos ou efeitos mágicos não permanentes.' || char(10) || 'Especial: Este talento pode ser escolhido várias vezes. Seus efeitos se acumulam (lembre-se de que dobrar duas vezes equivale a triplicar, e assim por diante).'
 WHERE ID = 103 AND TALENTO = 'Visão no Escuro Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Habilidade de classe ataque mortal, ataque furtivo +5d6.' || char(10) || 'Benefício: Some +2 à CD do ataque mortal do personagem.' || char(10) || 'Especial: Este talento pode ser escolhido várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 104 AND TALENTO = 'Ataque Mortal Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Cinco ou mais inimigos prediletos.' || char(10) || 'Benefício: Some +1 ao bônus nos testes de Blefar, Ouvir, Sentir Motivação, Observar e Sobrevivência e nas jogadas de dano contra todos os inimigos prediletos do personagem.' || char(10) || 'Especial: Este talento pode ser escolhido várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 105 AND TALENTO = 'Inimigo Predileto Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Elevar Magia, 20 graduações em Identificar Magia.' || char(10) || 'Benefício: Como Elevar Magia, mas sem limite para o nível a que a magia pode ser elevada.' || char(10) || 'Normal: Sem este talento, uma magia só pode ser elevada até o 9º nível.'
 WHERE ID = 107 AND TALENTO = 'Elevar Magia Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Sab 21, golpe ki (adamante).' || char(10) || 'Benefício: Os ataques desarmados do personagem contam como armas mágicas épicas para vencer a redução de dano.'
 WHERE ID = 108 AND TALENTO = 'Golpe Ki Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Visão na penumbra.' || char(10) || 'Benefício: O alcance da visão na penumbra do personagem dobra. Não se acumula com visão na penumbra de itens mágicos ou efeitos mágicos não permanentes.' || char(10) || 'Especial: Este talento pode ser escolhido várias vezes. Seus efeitos se acumulam (dobrar duas vezes equivale a triplicar, e assim por diante).'
 WHERE ID = 109 AND TALENTO = 'Visão na Penumbra Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você aumenta sua reserva de pontos de poder.' || char(10) || 'Pré-requisitos: 21º nível de personagem, capacidade de manifestar poderes do nível máximo normal em pelo menos uma classe psiônica.' || char(10) || 'Benefício: Ao escolher este talento, você recebe 19 pontos de poder.' || char(10) || 'Especial: Você pode escolher este talento várias vezes; a cada vez, recebe pontos de poder iguais ao benefício anterior +2.'
 WHERE ID = 112 AND TALENTO = 'Manifestação Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Quatro talentos metamágicos, 30 graduações em Identificar Magia.' || char(10) || 'Benefício: O modificador de espaço de magia de todos os talentos metamágicos do personagem diminui um nível, até o mínimo de +1. Não afeta talentos metamágicos com modificador +1 ou menor.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Os efeitos se acumulam, mas nenhum modificador pode ficar abaixo de +1.'
 WHERE ID = 114 AND TALENTO = 'Metamágica Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você manifesta poderes com talentos metapsiônicos com mais facilidade que o normal.' || char(10) || 'Pré-requisitos: 21º nível de personagem, quatro talentos metapsiônicos, 30 graduações em Psicoarte.' || char(10) || 'Benefício: Os poderes metapsiônicos que você manifesta custam 2 pontos de poder a menos (mínimo de 1).' || char(10) || 'Não afeta poderes metapsiônicos que aumentam o custo em só 2 pontos.' || char(10) || 'Especial: Você pode escolher este talento várias vezes. Os efeitos se acumulam, mas nenhum poder metapsiônico pode custar menos de 1 ponto de poder.'
 WHERE ID = 117 AND TALENTO = 'Metapsiônica Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 19, Combater com Duas Armas Aprimorado, Combater com Duas Armas, bônus base de ataque +11.' || char(10) || 'Benefício: Você recebe um terceiro ataque com a arma da mão inábil, com -10 de penalidade.' || char(10) || 'Especial: Um guerreiro pode escolher Combater com Duas Armas Maior como um dos seus talentos adicionais de guerreiro.' || char(10) || 'Um ranger de 11º nível que escolheu o estilo de combate com duas armas é tratado como se tivesse Combater com Duas Armas Maior, mesmo sem os pré-requisitos, mas só com armadura leve ou sem armadura.'
 WHERE ID = 118 AND TALENTO = 'Combater com Duas Armas Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Ataque furtivo +8d6.' || char(10) || 'Benefício: Some +1d6 ao dano do ataque furtivo do personagem.' || char(10) || 'Especial: Este talento pode ser escolhido várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 119 AND TALENTO = 'Ataque Furtivo Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 19, três ou mais braços, Combater com Múltiplas Armas Aprimorado, Combater com Múltiplas Armas, bônus base de ataque +15.' || char(10) || 'Benefício: A criatura pode fazer até três ataques extras com cada arma extra da mão inábil, mas com -10 de penalidade no terceiro ataque de cada arma.' || char(10) || 'Especial: Este talento substitui Combater com Duas Armas Maior para criaturas com mais de dois braços.'
 WHERE ID = 120 AND TALENTO = 'Combater com Múltiplas Armas Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Ter resistência à magia de um talento, habilidade de classe ou outro efeito permanente.' || char(10) || 'Benefício: A resistência à magia do personagem aumenta em +2.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 122 AND TALENTO = 'Resistência à Magia Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Des 19, Sab 19, Ataque Desarmado Aprimorado, Ataque Atordoante.' || char(10) || 'Benefício: Some +2 à CD do ataque atordoante do personagem.' || char(10) || 'Especial: Este talento pode ser escolhido várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 123 AND TALENTO = 'Ataque Atordoante Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 25, Reflexos de Combate, Desviar Objetos, Ataque Desarmado Aprimorado.' || char(10) || 'Benefício: O personagem pode desviar qualquer número de ataques por rodada, como pelo talento Desviar Objetos.'
 WHERE ID = 126 AND TALENTO = 'Deflexão Infinita';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Sacar Rápido, Recarga Rápida, Foco em Arma (o tipo de besta escolhido).' || char(10) || 'Benefício: O personagem dispara o tipo de besta escolhido com o número normal de ataques. Recarregar a besta não provoca ataques de oportunidade.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos não se acumulam: a cada vez, ele se aplica a um tipo diferente de besta.'
 WHERE ID = 128 AND TALENTO = 'Recarga Instantânea';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: For 23, Sab 23, Sucesso Decisivo Aprimorado (ataque desarmado), Ataque Desarmado Aprimorado, Ataque Atordoante, golpe ki (adamante).' || char(10) || 'Benefício: O ataque desarmado do personagem tem margem de ameaça 18-20 e causa dano cortante (à escolha dele, qualquer ataque pode causar dano de concussão, mas sem a margem de ameaça ampliada). Não se acumula com outras habilidades que ampliam a margem de ameaça do ataque desarmado.'
 WHERE ID = 133 AND TALENTO = 'Golpe Afiado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: 25 graduações em Atuação, habilidade de classe música de bardo.' || char(10) || 'Benefício: Os efeitos das habilidades de inspiração da música de bardo duram dez vezes mais que o normal depois que o personagem para de cantar. Não afeta inspirações que não duram depois que ele para.'
 WHERE ID = 134 AND TALENTO = 'Inspiração Duradoura';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 21, 12 graduações em Equilíbrio, 24 graduações em Escalar.' || char(10) || 'Benefício: O personagem ignora as penalidades de escalada acelerada ou rápida.' || char(10) || 'Normal: Sem este talento, o personagem sofre -5 de penalidade nos testes de Escalar ao tentar escalar o seu deslocamento total numa rodada, ou -20 ao tentar o dobro.'
 WHERE ID = 135 AND TALENTO = 'Escalador Lendário';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Car 25, Liderança Épica, Liderança, 30 graduações em Diplomacia, governar o próprio reino e ter uma fortaleza.' || char(10) || 'Benefício: Multiplique por 10 o número de seguidores de cada nível que o personagem pode liderar. Não afeta parceiros.'
 WHERE ID = 136 AND TALENTO = 'Comandante Lendário';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: 24 graduações em Saltar.' || char(10) || 'Benefício: O personagem só precisa se mover 1,5 m em linha reta para fazer um salto com impulso.' || char(10) || 'Normal: Sem este talento, é preciso se mover pelo menos 6 m em linha reta antes de um salto com impulso.'
 WHERE ID = 137 AND TALENTO = 'Saltador Lendário';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: 24 graduações em Cavalgar.' || char(10) || 'Benefício: O personagem não sofre penalidade nos testes de Cavalgar montando sem sela e nunca precisa testar Cavalgar para controlar a montaria em combate (e controlar uma montaria não treinada para combate não gasta ação).' || char(10) || 'Normal: Sem este talento, o personagem sofre -5 de penalidade nos testes de Cavalgar sem sela e precisa de um teste para controlar a montaria em combate (e controlar uma montaria não treinada para combate é uma ação de movimento).'
 WHERE ID = 138 AND TALENTO = 'Cavaleiro Lendário';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Sab 25, Rastrear, 30 graduações em Conhecimento (natureza), 30 graduações em Sobrevivência.' || char(10) || 'Benefício: O personagem rastreia criaturas pela água, debaixo da água e pelo ar, que passam a constar da lista de superfícies do talento Rastrear:' || char(10) || 'Superfície | CD' || char(10) || 'Água | 60' || char(10) || 'Debaixo da água | 80' || char(10) || 'Ar | 120'
 WHERE ID = 140 AND TALENTO = 'Rastreador Lendário';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: For 21, Des 21, Ataque Desarmado Aprimorado, 15 graduações em Arte da Fuga.' || char(10) || 'Benefício: O personagem recebe +10 de bônus em todos os testes de agarrar.'
 WHERE ID = 141 AND TALENTO = 'Lutador Lendário';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Ataque furtivo +8d6, habilidade de classe golpe incapacitante.' || char(10) || 'Benefício: Sempre que o personagem causar dano com um ataque furtivo, o alvo sofre, também no próximo turno do personagem, dano igual ao dano extra do ataque furtivo.'
 WHERE ID = 142 AND TALENTO = 'Dano Persistente';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Criar Varinha, 15 graduações em Identificar Magia.' || char(10) || 'Benefício: Ao ativar uma varinha, o personagem pode gastar um espaço de magia no lugar de uma carga. O espaço precisa estar livre no dia, mas ele pode perder uma magia preparada para imitar a carga (exceto magias da sua escola de especialização, se houver). O espaço perdido precisa ser de nível igual ou maior que o da magia da varinha, incluindo aumentos de nível por metamagia.'
 WHERE ID = 146 AND TALENTO = 'Mestre das Varinhas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: For 21, Con 21, habilidade de classe fúria maior, fúria 5/dia.' || char(10) || 'Benefício: Na fúria, o personagem recebe +8 de bônus na Força e na Constituição e +4 de bônus de moral nos testes de Vontade (esses bônus substituem os normais da fúria).'
 WHERE ID = 147 AND TALENTO = 'Fúria Poderosa Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 15, Esquiva, Mobilidade, Ataque em Movimento, habilidade de classe postura defensiva 3/dia.' || char(10) || 'Benefício: Na postura defensiva, o personagem pode dar um passo de ajuste de 1,5 m por rodada sem perder os benefícios da postura.' || char(10) || 'Normal: Sem este talento, o personagem não pode se mover na postura defensiva.'
 WHERE ID = 148 AND TALENTO = 'Defesa Móvel';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Acelerar Magia, capacidade de conjurar magias arcanas ou divinas de 9º nível.' || char(10) || 'Benefício: O personagem pode conjurar uma magia acelerada adicional por rodada.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 149 AND TALENTO = 'Multimagia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Usar Escudo.' || char(10) || 'Benefício: Ao golpear com o escudo, você ainda soma o bônus de escudo na CA.' || char(10) || 'Normal: Sem este talento, quem golpeia com o escudo perde o bônus de escudo na CA até o próximo turno.' || char(10) || 'Especial: Um guerreiro pode escolher Ataque com Escudo Aprimorado como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 150 AND TALENTO = 'Ataque com Escudo Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Car 25, 30 graduações em Atuação, habilidade de classe música de bardo.' || char(10) || 'Benefício: A música de bardo do personagem afeta até criaturas normalmente imunes a efeitos de ação mental, mas elas recebem +10 de bônus nos testes de Vontade para resistir.'
 WHERE ID = 152 AND TALENTO = 'Música dos Deuses';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Int 13, Especialização em Combate.' || char(10) || 'Benefício: Você não provoca ataque de oportunidade ao tentar desarmar um oponente, e ele não tem chance de desarmar você. Também recebe +4 de bônus na jogada de ataque resistida para desarmar.' || char(10) || 'Normal: Veja as regras normais de desarmar.' || char(10) || 'Especial: Um guerreiro pode escolher Desarmar Aprimorado como um dos seus talentos adicionais de guerreiro.' || char(10) || 'Um monge pode escolher Desarmar Aprimorado como talento adicional no 6º nível, mesmo sem cumprir os pré-requisitos.'
 WHERE ID = 153 AND TALENTO = 'Desarmar Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Con 25, Fortitude Maior.' || char(10) || 'Benefício: O personagem fica imune a todas as doenças não mágicas e a todos os venenos com CD de Fortitude 25 ou menos.'
 WHERE ID = 159 AND TALENTO = 'Saúde Perfeita';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: 25 graduações em Identificar Magia, capacidade de conjurar a magia a tornar permanente.' || char(10) || 'Benefício: Escolha uma magia sua cuja área seja uma emanação a partir do personagem. O efeito dela se torna permanente (ele pode dispensá-la ou reiniciá-la como ação livre). Efeitos que normalmente dissipariam a magia apenas a suprimem por 2d4 rodadas.' || char(10) || 'Especial: Este talento pode ser escolhido várias vezes; a cada vez, escolha uma magia diferente.'
 WHERE ID = 161 AND TALENTO = 'Emanação Permanente';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Sab 25, Car 25, capacidade de expulsar ou fascinar mortos-vivos.' || char(10) || 'Benefício: O personagem expulsa ou fascina extra-planares como se fossem mortos-vivos. Um extra-planar tem resistência à expulsão efetiva igual à metade da sua resistência à magia (arredondada para baixo). Se o personagem expulsa mortos-vivos, expulsa (ou destrói) extra-planares malignos e fascina (ou comanda) os que não são malignos; se fascina mortos-vivos, fascina (ou comanda) os malignos e expulsa (ou destrói) os que não são.'
 WHERE ID = 162 AND TALENTO = 'Expulsão Planar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: 24 graduações em Conhecimento (natureza), forma selvagem 4/dia.' || char(10) || 'Benefício: O personagem pode usar a forma selvagem normal para assumir a forma de uma planta, com o mesmo limite de tamanho das formas animais.'
 WHERE ID = 163 AND TALENTO = 'Forma Selvagem de Planta';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Int 25, Falar Idioma (cinco idiomas).' || char(10) || 'Benefício: O personagem fala todos os idiomas. Se for alfabetizado, também lê e escreve todos os idiomas (exceto escrita mágica).'
 WHERE ID = 164 AND TALENTO = 'Poliglota';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: For 13, Ataque Poderoso.' || char(10) || 'Benefício: Ao fazer um encontrão, você não provoca ataque de oportunidade do defensor e recebe +4 de bônus no teste resistido de Força para empurrá-lo.' || char(10) || 'Especial: Um guerreiro pode escolher Encontrão Aprimorado como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 170 AND TALENTO = 'Encontrão Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você acrescenta dois poderes à sua lista de poderes conhecidos.' || char(10) || 'Pré-requisitos: 21º nível de personagem, capacidade de manifestar poderes do nível máximo normal em pelo menos uma classe psiônica.' || char(10) || 'Benefício: Você aprende dois poderes novos de qualquer nível até o maior que manifesta, da lista da sua classe ou da sua disciplina.' || char(10) || 'Especial: Você pode escolher este talento várias vezes; a cada vez, aprende dois novos poderes de qualquer nível até o maior que manifesta.'
 WHERE ID = 171 AND TALENTO = 'Conhecimento de Poderes';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Habilidade de classe música de bardo, 25 graduações em Atuação.' || char(10) || 'Benefício: Dobra o alcance de qualquer habilidade de música de bardo que tenha alcance. (Se a criatura precisa ouvir o bardo para ser afetada, isso continua valendo, qualquer que seja o alcance.)' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam (dobrar duas vezes equivale a triplicar, e assim por diante).'
 WHERE ID = 174 AND TALENTO = 'Inspiração à Distância';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: 25 graduações em Atuação, habilidade de classe música de bardo.' || char(10) || 'Benefício: O personagem pode usar qualquer habilidade de inspiração da música de bardo como ação padrão; a inspiração tem efeito logo depois que ele conclui a ação.'
 WHERE ID = 175 AND TALENTO = 'Inspiração Rápida';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 25, Desviar Objetos, Ataque Desarmado Aprimorado.' || char(10) || 'Benefício: Quando o personagem desvia uma flecha ou outro ataque à distância, o ataque é refletido de volta contra o atacante com o bônus base de ataque à distância do personagem.'
 WHERE ID = 177 AND TALENTO = 'Refletir Flechas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Sab 19, Ataque Desarmado Aprimorado, Ataque Atordoante, qualquer tendência ordeira.' || char(10) || 'Benefício: O ataque desarmado do personagem é tratado como arma axiomática (de tendência ordeira, causa 2d6 pontos de dano extra contra criaturas caóticas). Não se acumula com habilidades semelhantes.'
 WHERE ID = 179 AND TALENTO = 'Golpe Justo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: For 25, Separar Aprimorado, Ataque Poderoso, fúria 5/dia.' || char(10) || 'Benefício: Em fúria, o personagem ignora a dureza de qualquer objeto que golpeia. Além disso, dobre o bônus de Força dele em testes de Força para quebrar um objeto com força repentina, em vez de causar dano normal (inclusive romper amarras, como cordas ou algemas).'
 WHERE ID = 180 AND TALENTO = 'Fúria Devastadora';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Escrever Pergaminho, 24 graduações em Conhecimento (arcano), 24 graduações em Identificar Magia.' || char(10) || 'Benefício: O personagem pode escrever pergaminhos que excedem os limites normais desses itens. Nem este talento permite escrever um pergaminho de magia épica.'
 WHERE ID = 181 AND TALENTO = 'Escrever Pergaminho Épico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 30, 30 graduações em Esconder-se, 30 graduações em Acrobacia, evasão aprimorada.' || char(10) || 'Benefício: Ataques contra o personagem têm 10% de chance de falha, como pela camuflagem. Ele perde este benefício sempre que perderia o bônus de Destreza na CA.' || char(10) || 'Especial: Este talento pode ser escolhido várias vezes; a cada vez, a chance de falha aumenta em 10%, até o máximo de 50% após cinco vezes.'
 WHERE ID = 182 AND TALENTO = 'Autocamuflagem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = '+1 de esquiva na CA contra um oponente escolhido.', DESCRICAO = 'Pré-requisito: Des 13.' || char(10) || 'Benefício: Durante a sua ação, você escolhe um oponente e recebe +1 de bônus de esquiva na Classe de Armadura contra os ataques desse oponente. Você pode escolher um novo oponente a cada ação.' || char(10) || 'Uma condição que faça você perder o bônus de Destreza na Classe de Armadura (se houver) também faz perder os bônus de esquiva. Além disso, bônus de esquiva se acumulam entre si, ao contrário da maioria dos outros tipos de bônus.' || char(10) || 'Especial: Um guerreiro pode escolher Esquiva como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 184 AND TALENTO = 'Esquiva';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Uma magia estendida dura o dobro do normal. Magias com duração de concentração, instantânea ou permanente não são afetadas. Uma magia estendida ocupa um espaço de magia um nível acima do nível real da magia.'
 WHERE ID = 185 AND TALENTO = 'Estender Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Ataque furtivo +8d6, habilidade de classe oportunista.' || char(10) || 'Benefício: Todo ataque de oportunidade do personagem conta como ataque furtivo.'
 WHERE ID = 186 AND TALENTO = 'Ataque Furtivo de Oportunidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Sab 19, capacidade de expulsar ou fascinar mortos-vivos.' || char(10) || 'Benefício: Os ataques do personagem causam dano normal a criaturas incorpóreas.' || char(10) || 'Normal: Sem este talento, mesmo os ataques capazes de ferir uma criatura incorpórea têm 50% de chance de não causar dano.'
 WHERE ID = 187 AND TALENTO = 'Golpe Espectral';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Capacidade de conjurar magias do nível máximo normal de uma classe conjuradora arcana.' || char(10) || 'Benefício: O personagem aprende duas magias arcanas novas de qualquer nível até o máximo que pode conjurar. Este talento não concede espaços de magia adicionais.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes.'
 WHERE ID = 188 AND TALENTO = 'Conhecimento de Magias';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Conjurar em Combate, Reflexos de Combate, Acelerar Magia, 25 graduações em Identificar Magia.' || char(10) || 'Benefício: Sempre que tiver direito a um ataque de oportunidade, o personagem pode conjurar (e atacar com) uma magia de toque como esse ataque de oportunidade. Isso provoca ataques de oportunidade como se ele conjurasse a magia normalmente.' || char(10) || 'Normal: Sem este talento, só é possível fazer um ataque corpo a corpo como ataque de oportunidade.'
 WHERE ID = 189 AND TALENTO = 'Oportunidade Mágica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Reflexos de Combate.' || char(10) || 'Benefício: Qualquer conjurador que o personagem ameace em corpo a corpo provoca um ataque de oportunidade se tentar conjurar na defensiva. O personagem recebe +4 de bônus nessa jogada de ataque.'
 WHERE ID = 191 AND TALENTO = 'Perseguidor de Conjuradores';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Sab 25, 30 graduações em Identificar Magia, capacidade de conjurar magias divinas de 9º nível.' || char(10) || 'Benefício: Escolha um domínio ao qual o personagem tem acesso. Ele pode converter espontaneamente qualquer magia de clérigo preparada (exceto magias de domínio) numa magia de domínio do mesmo nível desse domínio, como um clérigo canaliza energia para converter magias em magias de cura.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes; a cada vez, ele se aplica a um domínio diferente.'
 WHERE ID = 193 AND TALENTO = 'Acesso Espontâneo a Domínio';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: 25 graduações em Identificar Magia, capacidade de conjurar magias do nível máximo normal de pelo menos uma classe conjuradora.' || char(10) || 'Benefício: Escolha uma magia que o personagem possa conjurar. Ele pode converter espontaneamente qualquer magia preparada do mesmo nível na magia escolhida, como um clérigo canaliza energia para converter magias em magias de cura.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes; a cada vez, ele se aplica a uma magia diferente.'
 WHERE ID = 195 AND TALENTO = 'Magia Espontânea';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Des 23, Tiro Certeiro, Sacar Rápido, Tiro Rápido.' || char(10) || 'Benefício: Como ação de rodada completa, o personagem arremessa uma arma leve com o bônus base de ataque total contra cada oponente a até 9 m. As armas arremessadas não precisam ser do mesmo tipo.'
 WHERE ID = 196 AND TALENTO = 'Tempestade de Arremessos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Você precisa ter pelo menos o 6º nível.' || char(10) || 'Benefício: Você pode usar qualquer perícia sem treinamento, mesmo as que normalmente exigem treinamento.'
 WHERE ID = 197 AND TALENTO = 'Pau pra Toda Obra';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Iniciativa Aprimorada.' || char(10) || 'Benefício: O personagem recebe +8 de bônus nos testes de Iniciativa. Este bônus se sobrepõe (não se acumula) ao de Iniciativa Aprimorada.'
 WHERE ID = 198 AND TALENTO = 'Iniciativa Superior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 23, Tiro Certeiro, Tiro Rápido, Foco em Arma (o tipo de arco usado).' || char(10) || 'Benefício: Como ação de rodada completa, o personagem dispara uma flecha com o bônus base de ataque total contra cada oponente a até 9 m.'
 WHERE ID = 199 AND TALENTO = 'Enxame de Flechas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: 25 graduações em Intimidação, fúria 5/dia.' || char(10) || 'Benefício: Em fúria, qualquer inimigo que veja você precisa fazer um teste de Vontade resistido pelo seu teste de Intimidação ou fica em pânico (se tiver menos DV que o seu nível de personagem) ou abalado (se tiver de uma a duas vezes o seu nível em DV) por 4d6 rodadas. Inimigos com mais que o dobro do seu nível em DV não são afetados.'
 WHERE ID = 200 AND TALENTO = 'Fúria Aterrorizante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: For 25, fúria 5/dia.' || char(10) || 'Benefício: Qualquer arma que o personagem empunhe em fúria é tratada como arma trovejante. A CD do teste de Fortitude para resistir à surdez é 10 + metade do nível do personagem. Não se acumula com habilidades semelhantes.'
 WHERE ID = 202 AND TALENTO = 'Fúria Trovejante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: 25 graduações em Procurar, 25 graduações em Observar, habilidade de classe encontrar armadilhas.' || char(10) || 'Benefício: Ao passar a até 1,5 m de uma armadilha, o personagem tem direito a um teste de Procurar para notá-la, como se a estivesse procurando ativamente.'
 WHERE ID = 203 AND TALENTO = 'Sentir Armadilhas Épico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 15, bônus base de ataque +9, Combater com Duas Armas Aprimorado, Combater com Duas Armas.' || char(10) || 'Benefício: Se o personagem acertar um oponente com uma arma em cada mão na mesma rodada, pode dilacerá-lo automaticamente, causando dano adicional igual ao dano base da arma menor mais 1,5 vez o modificador de Força (o dano base inclui o bônus de melhoria no dano, se houver). Só é possível dilacerar uma vez por rodada, qualquer que seja o número de acertos.'
 WHERE ID = 204 AND TALENTO = 'Dilacerar com Duas Armas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Car 21, capacidade de fascinar ou comandar mortos-vivos.' || char(10) || 'Benefício: O personagem pode comandar até dez vezes o seu nível em DV de mortos-vivos.'
 WHERE ID = 206 AND TALENTO = 'Domínio dos Mortos-Vivos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Bônus base de ataque +1.' || char(10) || 'Benefício: Com uma arma leve, florete, chicote ou corrente com cravos feita para criaturas da sua categoria de tamanho, você pode usar o modificador de Destreza no lugar do de Força nas jogadas de ataque. Se usar escudo, a penalidade de armadura dele se aplica às suas jogadas de ataque.' || char(10) || 'Especial: Um guerreiro pode escolher Acuidade com Arma como um dos seus talentos adicionais de guerreiro.' || char(10) || 'Armas naturais sempre contam como armas leves.'
 WHERE ID = 207 AND TALENTO = 'Acuidade com Arma';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Habilidade de classe destruir o bem, qualquer tendência má.' || char(10) || 'Benefício: Qualquer arma que o personagem empunhe é tratada como arma profana (de tendência má, causa 2d6 pontos de dano extra contra criaturas boas). Não se acumula com habilidades semelhantes. Se a arma já tiver tendência, este talento não tem efeito sobre ela.'
 WHERE ID = 209 AND TALENTO = 'Golpe Profano';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: For 25, Sab 25, Sucesso Decisivo Aprimorado (ataque desarmado), Ataque Desarmado Aprimorado, Golpe Afiado, Ataque Atordoante, golpe ki (adamante).' || char(10) || 'Benefício: O ataque desarmado do personagem conta como arma vorpal cortante. (À escolha do personagem, qualquer ataque desarmado pode causar dano de concussão, mas perde a qualidade vorpal.) Não se acumula com habilidades semelhantes.'
 WHERE ID = 210 AND TALENTO = 'Golpe Vorpal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você pode alterar uma magia de explosão, emanação, linha ou dispersão para aumentar sua área: todas as medidas numéricas da área aumentam em 100%. Uma magia expandida ocupa um espaço de magia três níveis acima do nível real da magia.' || char(10) || 'Magias sem área de um desses quatro tipos não são afetadas.'
 WHERE ID = 211 AND TALENTO = 'Expandir Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Car 25, habilidade de classe aura de desespero.' || char(10) || 'Benefício: A aura de desespero do personagem alcança todos a até 30 m dele.'
 WHERE ID = 212 AND TALENTO = 'Expandir Aura de Desespero';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Deslocamento de voo, Esquiva, Ataque em Voo, Mobilidade.' || char(10) || 'Benefício: Se a ação padrão de uma criatura na rodada em que usa Ataque em Voo for um ataque corpo a corpo, ela não provoca ataques de oportunidade por sair dos quadrados ameaçados pelo alvo.' || char(10) || 'Normal: Sem este talento, a criatura que ataca durante um Ataque em Voo provoca ataques de oportunidade normalmente ao sair dos quadrados ameaçados pelo alvo.'
 WHERE ID = 215 AND TALENTO = 'Ataque em Voo Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 15, três ou mais braços, Combater com Múltiplas Armas, bônus base de ataque +9.' || char(10) || 'Benefício: Além do ataque extra com cada arma extra de Combater com Múltiplas Armas, a criatura recebe um segundo ataque com cada arma extra, com -5 de penalidade.' || char(10) || 'Normal: Só com Combater com Múltiplas Armas, a criatura recebe um único ataque com cada arma extra.' || char(10) || 'Especial: Este talento substitui Combater com Duas Armas Aprimorado para criaturas com mais de dois braços.'
 WHERE ID = 216 AND TALENTO = 'Combater com Múltiplas Armas Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Saltar e de Acrobacia.'
 WHERE ID = 217 AND TALENTO = 'Acrobático';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Equilíbrio e de Arte da Fuga.'
 WHERE ID = 218 AND TALENTO = 'Ágil';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Adestrar Animais e de Cavalgar.'
 WHERE ID = 219 AND TALENTO = 'Afinidade com Animais';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Usar Armadura (Leve), Usar Armadura (Média).' || char(10) || 'Benefício: Veja Usar Armadura (Leve).' || char(10) || 'Normal: Veja Usar Armadura (Leve).' || char(10) || 'Especial: Guerreiros, paladinos e clérigos têm Usar Armadura (Pesada) automaticamente como talento adicional; não precisam escolhê-lo.'
 WHERE ID = 220 AND TALENTO = 'Usar Armadura (Pesada)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Usar Armadura (Leve).' || char(10) || 'Benefício: Veja Usar Armadura (Leve).' || char(10) || 'Normal: Veja Usar Armadura (Leve).' || char(10) || 'Especial: Guerreiros, bárbaros, paladinos, clérigos, druidas e bardos têm Usar Armadura (Média) automaticamente como talento adicional; não precisam escolhê-lo.'
 WHERE ID = 222 AND TALENTO = 'Usar Armadura (Média)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Escalar e de Natação.'
 WHERE ID = 223 AND TALENTO = 'Atlético';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = 'Ataque extra corpo a corpo após derrubar um oponente.', DESCRICAO = 'Pré-requisitos: For 13, Ataque Poderoso.' || char(10) || 'Benefício: Se você causar a uma criatura dano suficiente para derrubá-la (normalmente levando-a abaixo de 0 pontos de vida ou matando-a), você recebe imediatamente um ataque corpo a corpo extra contra outra criatura ao seu alcance. Você não pode dar um passo de ajuste de 1,5 m antes desse ataque extra. O ataque extra é feito com a mesma arma e com o mesmo bônus do ataque que derrubou a criatura anterior. Você pode usar esta habilidade uma vez por rodada.' || char(10) || 'Especial: Um guerreiro pode escolher Trespassar como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 226 AND TALENTO = 'Trespassar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +4 de bônus nos testes de Concentração para conjurar uma magia ou usar uma habilidade similar a magia na defensiva, agarrado ou imobilizado.'
 WHERE ID = 227 AND TALENTO = 'Conjurar em Combate';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Nível de conjurador 9º.' || char(10) || 'Benefício: Você pode criar qualquer bastão cujos pré-requisitos cumpra. Criar um bastão leva um dia para cada 1.000 PO do preço base; você gasta 1/25 do preço base em XP e matérias-primas no valor de metade do preço base.' || char(10) || 'Alguns bastões têm custos extras em componentes materiais ou XP, indicados na descrição, somados aos que vêm do preço base.'
 WHERE ID = 231 AND TALENTO = 'Criar Bastão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Nível de conjurador 12º.' || char(10) || 'Benefício: Você pode criar qualquer cajado cujos pré-requisitos cumpra.' || char(10) || 'Criar um cajado leva um dia para cada 1.000 PO do preço base; você gasta 1/25 do preço base em XP e matérias-primas no valor de metade do preço base. Um cajado recém-criado tem 50 cargas.' || char(10) || 'Alguns cajados têm custos extras em componentes materiais ou XP, indicados na descrição, somados aos que vêm do preço base.'
 WHERE ID = 232 AND TALENTO = 'Criar Cajado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você conjura qualquer magia com componente material de custo até 1 PO sem precisar desse componente (a conjuração ainda provoca ataques de oportunidade normalmente). Se o componente material custar mais de 1 PO, você precisa tê-lo à mão, como de costume.'
 WHERE ID = 235 AND TALENTO = 'Dispensar Componentes Materiais';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Disfarce e de Falsificação.'
 WHERE ID = 236 AND TALENTO = 'Enganador';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Prestidigitação e de Usar Cordas.'
 WHERE ID = 238 AND TALENTO = 'Mãos Leves';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Avaliação e de Decifrar Escrita.'
 WHERE ID = 239 AND TALENTO = 'Diligente';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Tiro Certeiro.' || char(10) || 'Benefício: Com uma arma de disparo, como um arco, o incremento de distância aumenta pela metade (multiplique por 1,5). Com uma arma de arremesso, o incremento de distância dobra.' || char(10) || 'Especial: Um guerreiro pode escolher Tiro Longo como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 247 AND TALENTO = 'Tiro Longo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = 'Sem limite de ataques extras de Trespassar por rodada.', DESCRICAO = 'Pré-requisitos: For 13, Trespassar, Ataque Poderoso, bônus base de ataque +4.' || char(10) || 'Benefício: Este talento funciona como Trespassar, mas não há limite para o número de vezes que você pode usá-lo por rodada.' || char(10) || 'Especial: Um guerreiro pode escolher Trespassar Aprimorado como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 249 AND TALENTO = 'Trespassar Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de resistência de Fortitude.'
 WHERE ID = 250 AND TALENTO = 'Fortitude Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Escolha uma escola de magia à qual você já aplicou o talento Foco em Magia.' || char(10) || 'Benefício: Some +1 à CD de todos os testes de resistência contra magias da escola escolhida; este bônus se acumula com o de Foco em Magia.' || char(10) || 'Especial: Você pode escolher este talento várias vezes. Seus efeitos não se acumulam: a cada vez, ele se aplica a uma nova escola à qual você já aplicou Foco em Magia.'
 WHERE ID = 251 AND TALENTO = 'Foco em Magia Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: 1 graduação em Cavalgar, Combate Montado.' || char(10) || 'Benefício: Montado e fazendo uma investida, você pode se mover e atacar como numa investida normal e depois continuar se movendo (em linha reta, na mesma direção). O movimento total na rodada não pode exceder o dobro do deslocamento da montaria. Você e a montaria não provocam ataque de oportunidade do oponente atacado.' || char(10) || 'Especial: Um guerreiro pode escolher Investida Montada em Movimento como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 252 AND TALENTO = 'Investida Montada em Movimento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: 1 graduação em Cavalgar, Combate Montado, Investida Montada em Movimento.' || char(10) || 'Benefício: Montado e fazendo uma investida, você causa dano dobrado com uma arma corpo a corpo (ou triplo com uma lança de montaria).' || char(10) || 'Especial: Um guerreiro pode escolher Investida Montada como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 253 AND TALENTO = 'Investida Montada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Uma magia elevada tem um nível maior que o normal (até o máximo de 9º nível). Ao contrário dos outros talentos metamágicos, Elevar Magia aumenta de fato o nível efetivo da magia que modifica: tudo o que depende do nível da magia (como a CD dos testes de resistência e a capacidade de atravessar um Globo de Invulnerabilidade Menor) é calculado pelo nível elevado. A magia elevada é tão difícil de preparar e conjurar quanto uma magia do seu nível efetivo.'
 WHERE ID = 261 AND TALENTO = 'Elevar Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Ao usar contramágica, você pode usar uma magia da mesma escola que seja de um ou mais níveis acima da magia alvo.' || char(10) || 'Normal: Sem este talento, só é possível contrariar uma magia com a mesma magia ou com uma magia definida especificamente como contrária a ela.'
 WHERE ID = 262 AND TALENTO = 'Contramágica Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Escolha um tipo de arma.' || char(10) || 'Pré-requisito: Proficiência com a arma, bônus base de ataque +8.' || char(10) || 'Benefício: Com a arma escolhida, a sua margem de ameaça dobra.' || char(10) || 'Especial: Você pode escolher Sucesso Decisivo Aprimorado várias vezes. Os efeitos não se acumulam: a cada vez, ele se aplica a um novo tipo de arma.' || char(10) || 'Este efeito não se acumula com outros efeitos que ampliam a margem de ameaça de uma arma.' || char(10) || 'Um guerreiro pode escolher Sucesso Decisivo Aprimorado como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 263 AND TALENTO = 'Sucesso Decisivo Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Int 13, Especialização em Combate.' || char(10) || 'Benefício: Você pode fazer um teste de Blefar para fintar em combate como ação de movimento.' || char(10) || 'Normal: Fintar em combate é uma ação padrão.' || char(10) || 'Um guerreiro pode escolher Fintar Aprimorado como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 264 AND TALENTO = 'Fintar Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = '+4 em Iniciativa.', DESCRICAO = 'Benefício: Você recebe +4 de bônus nos testes de Iniciativa.' || char(10) || 'Especial: Um guerreiro pode escolher Iniciativa Aprimorada como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 265 AND TALENTO = 'Iniciativa Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Capacidade de expulsar ou fascinar criaturas.' || char(10) || 'Benefício: Você expulsa ou fascina criaturas como se tivesse um nível a mais na classe que concede essa capacidade.'
 WHERE ID = 268 AND TALENTO = 'Expulsão Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Obter Informação e de Procurar.'
 WHERE ID = 270 AND TALENTO = 'Investigador';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de resistência de Vontade.'
 WHERE ID = 271 AND TALENTO = 'Vontade de Ferro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você pode conjurar uma magia de alcance de toque a qualquer distância de até 9 m. A magia passa a funcionar como um raio, e é preciso acertar um ataque de toque à distância para aplicá-la ao alvo. Uma magia de alcance ocupa um espaço de magia dois níveis acima do nível real da magia.'
 WHERE ID = 274 AND TALENTO = 'Magia de Alcance';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de resistência de Reflexos.'
 WHERE ID = 275 AND TALENTO = 'Reflexos Rápidos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Identificar Magia e de Usar Instrumento Mágico.'
 WHERE ID = 276 AND TALENTO = 'Aptidão Mágica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus nos testes de nível de conjurador (1d20 + nível de conjurador) para vencer a resistência à magia de uma criatura.'
 WHERE ID = 278 AND TALENTO = 'Magia Penetrante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Magia Penetrante.' || char(10) || 'Benefício: Você recebe +2 de bônus nos testes de nível de conjurador (1d20 + nível de conjurador) para vencer a resistência à magia de uma criatura. Este bônus se acumula com o de Magia Penetrante.'
 WHERE ID = 279 AND TALENTO = 'Magia Penetrante Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 13, Esquiva.' || char(10) || 'Benefício: Você recebe +4 de bônus de esquiva na Classe de Armadura contra ataques de oportunidade provocados ao sair de uma área ameaçada ou se mover dentro dela. Uma condição que faça você perder o bônus de Destreza na CA (se houver) também faz perder os bônus de esquiva.' || char(10) || 'Bônus de esquiva se acumulam entre si, ao contrário da maioria dos tipos de bônus.' || char(10) || 'Especial: Um guerreiro pode escolher Mobilidade como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 283 AND TALENTO = 'Mobilidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: 1 graduação em Cavalgar, Combate Montado.' || char(10) || 'Benefício: A penalidade por usar uma arma à distância montado cai pela metade: -2 em vez de -4 se a montaria faz movimento duplo, e -4 em vez de -8 se a montaria está correndo.' || char(10) || 'Especial: Um guerreiro pode escolher Arquearia Montada como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 284 AND TALENTO = 'Arquearia Montada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: 1 graduação em Cavalgar.' || char(10) || 'Benefício: Uma vez por rodada, quando sua montaria for atingida em combate, você pode fazer um teste de Cavalgar (como reação) para anular o golpe: ele é anulado se o resultado for maior que a jogada de ataque do oponente. (Na prática, o resultado do teste vira a CA da montaria, se for maior que a CA normal dela.)' || char(10) || 'Especial: Um guerreiro pode escolher Combate Montado como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 285 AND TALENTO = 'Combate Montado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Sab 13, habilidade forma selvagem.' || char(10) || 'Benefício: Você completa os componentes verbais e gestuais das magias estando em forma selvagem, substituindo-os por ruídos e gestos diversos.' || char(10) || 'Você também pode usar componentes materiais ou focos que tenha, mesmo que estejam fundidos à sua forma atual. Este talento não permite usar itens mágicos numa forma que normalmente não poderia usá-los, nem dá a capacidade de falar em forma selvagem.'
 WHERE ID = 286 AND TALENTO = 'Magia Natural';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Diplomacia e de Sentir Motivação.'
 WHERE ID = 287 AND TALENTO = 'Negociador';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Operar Mecanismo e de Abrir Fechaduras.'
 WHERE ID = 288 AND TALENTO = 'Dedos Ágeis';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Blefar e de Intimidação.'
 WHERE ID = 289 AND TALENTO = 'Persuasivo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = '+1 de ataque e dano à distância até 9 m.', DESCRICAO = 'Benefício: Você recebe +1 de bônus nas jogadas de ataque e de dano com armas de ataque à distância contra alvos a até 9 m.' || char(10) || 'Especial: Um guerreiro pode escolher Tiro Certeiro como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 290 AND TALENTO = 'Tiro Certeiro';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = 'Conjura a magia como ação livre; +4 níveis.', DESCRICAO = 'Benefício: Conjurar uma magia acelerada é uma ação livre. Você pode realizar outra ação, até conjurar outra magia, na mesma rodada em que conjura uma magia acelerada. Você só pode conjurar uma magia acelerada por rodada. Uma magia cujo tempo de execução seja maior que uma ação de rodada completa não pode ser acelerada. Uma magia acelerada ocupa um espaço de magia quatro níveis acima do nível real da magia. Conjurar uma magia acelerada não provoca ataques de oportunidade.' || char(10) || 'Especial: Este talento não pode ser aplicado a magias conjuradas espontaneamente (incluindo as magias de feiticeiros e bardos e as magias de clérigos ou druidas conjuradas espontaneamente), já que aplicar um talento metamágico a uma magia espontânea aumenta automaticamente o tempo de execução para uma ação de rodada completa.'
 WHERE ID = 292 AND TALENTO = 'Acelerar Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = 'Efeitos numéricos variáveis da magia são máximos; +3 níveis.', DESCRICAO = 'Benefício: Todos os efeitos numéricos variáveis de uma magia modificada por este talento são maximizados. Testes de resistência e testes resistidos não são afetados, nem magias sem variáveis aleatórias. Uma magia maximizada ocupa um espaço de magia três níveis acima do nível real da magia.' || char(10) || 'Uma magia potencializada e maximizada recebe os benefícios de cada talento separadamente: o resultado máximo mais metade do resultado rolado normalmente.'
 WHERE ID = 298 AND TALENTO = 'Maximizar Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Cura e de Sobrevivência.'
 WHERE ID = 300 AND TALENTO = 'Autossuficiente';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você usa um escudo sofrendo só as penalidades normais.' || char(10) || 'Normal: Quem usa um escudo sem proficiência sofre a penalidade de armadura do escudo nas jogadas de ataque e em todos os testes de perícia que envolvem movimento, inclusive Cavalgar.' || char(10) || 'Especial: Bárbaros, bardos, clérigos, druidas, guerreiros, paladinos e rangers têm Usar Escudo automaticamente como talento adicional; não precisam escolhê-lo.'
 WHERE ID = 301 AND TALENTO = 'Usar Escudo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 13, Esquiva, Mobilidade, Tiro Certeiro, bônus base de ataque +4.' || char(10) || 'Benefício: Ao usar a ação de ataque com uma arma à distância, você pode se mover antes e depois do ataque, desde que a distância total não ultrapasse o seu deslocamento.' || char(10) || 'Especial: Um guerreiro pode escolher Tiro em Movimento como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 302 AND TALENTO = 'Tiro em Movimento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Uma magia silenciosa pode ser conjurada sem componentes verbais. Magias sem componentes verbais não são afetadas. Uma magia silenciosa ocupa um espaço de magia um nível acima do nível real da magia.' || char(10) || 'Especial: Magias de bardo não podem ser melhoradas por este talento metamágico.'
 WHERE ID = 304 AND TALENTO = 'Magia Silenciosa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você faz jogadas de ataque normais com armas simples.' || char(10) || 'Normal: Com uma arma sem proficiência, você sofre -4 de penalidade nas jogadas de ataque.' || char(10) || 'Especial: Todos os personagens, exceto druidas, monges e magos, têm proficiência automática com todas as armas simples; não precisam escolher este talento.'
 WHERE ID = 305 AND TALENTO = 'Usar Arma Simples';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Escolha uma perícia.' || char(10) || 'Benefício: Você recebe +3 de bônus em todos os testes dessa perícia.' || char(10) || 'Especial: Você pode escolher este talento várias vezes. Seus efeitos não se acumulam: a cada vez, ele se aplica a uma nova perícia.'
 WHERE ID = 306 AND TALENTO = 'Foco em Perícia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 15, Desviar Objetos, Ataque Desarmado Aprimorado.' || char(10) || 'Benefício: Ao usar o talento Desviar Objetos, você pode apanhar a arma em vez de só desviá-la. Armas de arremesso podem ser arremessadas de volta imediatamente contra o atacante (mesmo fora do seu turno) ou guardadas para depois.' || char(10) || 'Você precisa de pelo menos uma mão livre (sem segurar nada) para usar este talento.' || char(10) || 'Especial: Um guerreiro pode escolher Apanhar Objetos como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 307 AND TALENTO = 'Apanhar Objetos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Escolha uma escola de magia.' || char(10) || 'Benefício: Some +1 à CD de todos os testes de resistência contra magias da escola escolhida.' || char(10) || 'Especial: Você pode escolher este talento várias vezes. Seus efeitos não se acumulam: a cada vez, ele se aplica a uma nova escola de magia.'
 WHERE ID = 308 AND TALENTO = 'Foco em Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: 1º nível de mago.' || char(10) || 'Benefício: Cada vez que escolher este talento, escolha um número de magias que já conhece igual ao seu modificador de Inteligência. Daí em diante, você prepara essas magias sem consultar o grimório.' || char(10) || 'Normal: Sem este talento, você precisa do grimório para preparar todas as magias, exceto Ler Magias.'
 WHERE ID = 309 AND TALENTO = 'Domínio de Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Esconder-se e de Furtividade.'
 WHERE ID = 312 AND TALENTO = 'Furtivo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Uma magia sem gestos pode ser conjurada sem componentes gestuais.' || char(10) || 'Magias sem componentes gestuais não são afetadas. Uma magia sem gestos ocupa um espaço de magia um nível acima do nível real da magia.'
 WHERE ID = 313 AND TALENTO = 'Magia sem Gestos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET RESUMO = '+3 pontos de vida.', DESCRICAO = 'Benefício: Você recebe +3 pontos de vida.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes. Seus efeitos se acumulam.'
 WHERE ID = 314 AND TALENTO = 'Vitalidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Usar Escudo.' || char(10) || 'Benefício: Você usa um escudo de corpo sofrendo só as penalidades normais.' || char(10) || 'Normal: Quem usa um escudo sem proficiência sofre a penalidade de armadura do escudo nas jogadas de ataque e em todos os testes de perícia que envolvem movimento, inclusive Cavalgar.' || char(10) || 'Especial: Guerreiros têm Usar Escudo de Corpo automaticamente como talento adicional; não precisam escolhê-lo.'
 WHERE ID = 315 AND TALENTO = 'Usar Escudo de Corpo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: 1 graduação em Cavalgar, Combate Montado.' || char(10) || 'Benefício: Ao tentar atropelar um oponente montado, o alvo não pode escolher se esquivar. Sua montaria pode fazer um ataque de casco contra qualquer alvo que você derrubar, com o bônus normal de +4 contra alvos caídos.' || char(10) || 'Especial: Um guerreiro pode escolher Pisotear como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 317 AND TALENTO = 'Pisotear';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 15, Combater com Duas Armas.' || char(10) || 'Benefício: Empunhando uma arma dupla ou duas armas (sem contar armas naturais e ataques desarmados), você recebe +1 de bônus de escudo na CA.' || char(10) || 'Lutando na defensiva ou usando a defesa total, esse bônus de escudo passa a +2.' || char(10) || 'Especial: Um guerreiro pode escolher Defesa com Duas Armas como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 318 AND TALENTO = 'Defesa com Duas Armas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 13, Int 13, Especialização em Combate, Esquiva, Mobilidade, Ataque em Movimento, bônus base de ataque +4.' || char(10) || 'Benefício: Ao usar a ação de ataque total, você pode abrir mão dos ataques normais e fazer um ataque corpo a corpo com o bônus base de ataque total contra cada oponente ao seu alcance.' || char(10) || 'Ao usar Ataque Giratório, você também perde qualquer bônus ou ataque extra concedido por outros talentos, magias ou habilidades.' || char(10) || 'Especial: Um guerreiro pode escolher Ataque Giratório como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 320 AND TALENTO = 'Ataque Giratório';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Car 25, habilidade de classe aura de coragem.' || char(10) || 'Benefício: A aura de coragem do personagem alcança todos os aliados a até 30 m dele.'
 WHERE ID = 321 AND TALENTO = 'Expandir Aura de Coragem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Escolha um dos ataques especiais da criatura.' || char(10) || 'Pré-requisito: Ataque especial.' || char(10) || 'Benefício: Some +2 à CD de todos os testes de resistência contra o ataque especial escolhido.' || char(10) || 'Especial: Uma criatura pode escolher este talento várias vezes. Seus efeitos não se acumulam: a cada vez, ele se aplica a um ataque especial diferente.'
 WHERE ID = 322 AND TALENTO = 'Foco em Habilidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Deslocamento de voo.' || char(10) || 'Benefício: Voando, a criatura pode fazer uma ação de movimento (inclusive um mergulho) e outra ação padrão em qualquer ponto do movimento. Não pode fazer uma segunda ação de movimento na rodada em que faz um ataque em voo.' || char(10) || 'Normal: Sem este talento, a criatura faz a ação padrão antes ou depois do movimento.'
 WHERE ID = 326 AND TALENTO = 'Ataque em Voo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Armadura natural, Con 13.' || char(10) || 'Benefício: O bônus de armadura natural da criatura aumenta em 1.' || char(10) || 'Especial: Uma criatura pode escolher este talento várias vezes; a cada vez, o bônus de armadura natural aumenta mais um ponto.'
 WHERE ID = 328 AND TALENTO = 'Armadura Natural Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Arma natural, bônus base de ataque +4.' || char(10) || 'Benefício: Escolha uma das formas de ataque natural da criatura. O dano dessa arma natural aumenta um passo, como se o tamanho da criatura aumentasse uma categoria: 1d2, 1d3, 1d4, 1d6, 1d8, 2d6, 3d6, 4d6, 6d6, 8d6, 12d6.' || char(10) || 'Uma arma ou ataque que causa 1d10 de dano aumenta assim: 1d10, 2d8, 3d8, 4d8, 6d8, 8d8, 12d8.'
 WHERE ID = 329 AND TALENTO = 'Ataque Natural Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 13, três ou mais mãos.' || char(10) || 'Benefício: As penalidades de lutar com várias armas diminuem em 2 na mão principal e em 6 nas mãos inábeis.' || char(10) || 'Normal: Sem este talento, a criatura sofre -6 de penalidade nos ataques com a mão principal e -10 nos ataques com as mãos inábeis (ela tem uma mão principal; todas as outras são inábeis). Veja Combater com Duas Armas.' || char(10) || 'Especial: Este talento substitui Combater com Duas Armas para criaturas com mais de dois braços.'
 WHERE ID = 330 AND TALENTO = 'Combater com Múltiplas Armas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Todos os efeitos numéricos variáveis de uma magia potencializada aumentam pela metade.' || char(10) || 'Testes de resistência e testes resistidos não são afetados, nem magias sem variáveis aleatórias. Uma magia potencializada ocupa um espaço de magia dois níveis acima do nível real da magia.'
 WHERE ID = 332 AND TALENTO = 'Potencializar Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Foco em Magia (conjuração).' || char(10) || 'Benefício: Cada criatura que você conjura com qualquer magia de convocação recebe +4 de bônus de melhoria na Força e na Constituição enquanto durar a magia que a convocou.'
 WHERE ID = 333 AND TALENTO = 'Aumentar Invocação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Deslocamento de voo.' || char(10) || 'Benefício: Uma criatura voadora com este talento pode mudar de direção rapidamente uma vez por rodada, como ação livre, virando até 180 graus, qualquer que seja a capacidade de manobra, além das outras curvas normais. Não pode ganhar altitude na rodada em que faz o mergulho aéreo, mas pode mergulhar.' || char(10) || 'A mudança de direção consome 3 m do movimento de voo.'
 WHERE ID = 335 AND TALENTO = 'Mergulho Aéreo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você tem jeito para a autossuficiência psiônica.' || char(10) || 'Benefício: Você recebe +2 de bônus em todos os testes de Auto-hipnose e de Conhecimento (psiônica).'
 WHERE ID = 338 AND TALENTO = 'Autônomo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +2 de bônus em todos os testes de Ouvir e de Observar.' || char(10) || 'Especial: O mestre de um familiar recebe o benefício do talento Prontidão sempre que o familiar estiver ao alcance do braço.'
 WHERE ID = 339 AND TALENTO = 'Prontidão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Seus constructos astrais têm mais habilidades.' || char(10) || 'Benefício: Ao criar um constructo astral, você pode lhe dar uma habilidade especial adicional de qualquer lista da qual ele já tenha uma habilidade.'
 WHERE ID = 341 AND TALENTO = 'Reforçar Constructo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você usa truques ópticos para parecer estar onde não está.' || char(10) || 'Pré-requisitos: 10 graduações em Esconder-se, 2 graduações em Atuação (dança).' || char(10) || 'Benefício: Com uma ação de movimento, você esconde sua posição exata e tem camuflagem até o seu próximo turno. Ou, com uma ação de rodada completa, esconde totalmente sua posição e tem camuflagem total até a sua próxima ação.'
 WHERE ID = 345 AND TALENTO = 'Dança do Manto';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Sua mente resiste melhor que o normal aos poderes psiônicos.' || char(10) || 'Benefício: Você recebe +2 de bônus em todos os testes de resistência contra poderes.' || char(10) || 'O benefício só vale contra poderes psiônicos e habilidades similares a poderes; é uma exceção à regra de transparência entre magia e psiônica.' || char(10) || 'Especial: Você não pode escolher nem usar este talento se tiver a capacidade de usar poderes (reserva de pontos de poder ou habilidades similares a poderes).'
 WHERE ID = 346 AND TALENTO = 'Mente Fechada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você tem habilidade para manifestar poderes em combate.' || char(10) || 'Benefício: Você recebe +4 de bônus nos testes de Concentração para manifestar um poder ou usar uma habilidade similar a poder na defensiva, agarrado ou imobilizado.'
 WHERE ID = 347 AND TALENTO = 'Manifestar em Combate';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você cria cristais de cognição psiônicos que guardam pontos de poder.' || char(10) || 'Pré-requisito: Nível de manifestante 3º.' || char(10) || 'Benefício: Você pode criar um cristal de cognição, o que leva um dia para cada 1.000 PO do preço base. O preço base é o quadrado do maior nível de poder que ele manifestaria com todos os pontos guardados, vezes 1.000 PO. Para criar um, você gasta 1/25 do preço base em XP e matérias-primas no valor de metade do preço base.'
 WHERE ID = 348 AND TALENTO = 'Criar Cristal de Cognição';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você cria psicoroas, que têm vários efeitos psiônicos.' || char(10) || 'Pré-requisito: Nível de manifestante 12º.' || char(10) || 'Benefício: Você pode criar qualquer psicoroa cujos pré-requisitos cumpra, o que leva um dia para cada 1.000 PO do preço base; você gasta 1/25 do preço base em XP e matérias-primas no valor de metade do preço base. Algumas psicoroas têm custos extras em XP, indicados na descrição, somados aos que vêm do preço base.'
 WHERE ID = 351 AND TALENTO = 'Criar Psicoroa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você cria golens e outros autômatos psiônicos que obedecem às suas ordens.' || char(10) || 'Pré-requisitos: Criar Armas e Armaduras Psiônicas, Criar Item Universal.' || char(10) || 'Benefício: Você pode criar qualquer constructo psiônico cujos pré-requisitos cumpra. Criar um constructo leva um dia para cada 1.000 PO do preço base; você gasta 1/25 do preço base em XP e matérias-primas no valor de metade desse preço. Um constructo recém-criado tem a média de pontos de vida dos seus Dados de Vida.'
 WHERE ID = 355 AND TALENTO = 'Criar Constructo Psiônico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você esvazia a mente de toda emoção que distrai e se torna um instrumento de precisão mortal.' || char(10) || 'Pré-requisito: Des 15, bônus base de ataque +5.' || char(10) || 'Benefício: Seus ataques furtivos são de precisão mortal: você pode rolar de novo qualquer 1 nos dados de dano extra do ataque furtivo, ficando com o novo resultado, mesmo que seja outro 1.'
 WHERE ID = 357 AND TALENTO = 'Precisão Mortal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você golpeia o inimigo com uma arma corpo a corpo como se fizesse um ataque de toque.' || char(10) || 'Pré-requisito: For 13, Arma Psiônica, bônus base de ataque +5.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Seu ataque com arma corpo a corpo é resolvido como ataque de toque. Decida antes do ataque; se errar, o foco psiônico é gasto do mesmo jeito.'
 WHERE ID = 358 AND TALENTO = 'Impacto Profundo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você aprende mais um poder.' || char(10) || 'Pré-requisito: Nível de manifestante 3º.' || char(10) || 'Benefício: Acrescente aos poderes conhecidos um poder de qualquer nível até um nível abaixo do maior nível de poder que você manifesta, de qualquer lista, inclusive de outra disciplina ou de outra classe.' || char(10) || 'Especial: Você pode escolher este talento várias vezes; a cada vez, aprende um novo poder de até um nível abaixo do maior que manifesta.'
 WHERE ID = 362 AND TALENTO = 'Conhecimento Expandido';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você golpeia o inimigo com uma arma à distância como se fizesse um ataque de toque.' || char(10) || 'Pré-requisito: Des 13, Tiro Certeiro, Tiro Psiônico, bônus base de ataque +5.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Seu ataque à distância é resolvido como ataque de toque à distância.' || char(10) || 'Decida antes do ataque; se errar, o foco psiônico é gasto do mesmo jeito.'
 WHERE ID = 365 AND TALENTO = 'Tiro Fulminante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Seus golpes mortais contra inimigos incorpóreos sempre encontram o alvo.' || char(10) || 'Pré-requisito: Bônus base de ataque +3.' || char(10) || 'Benefício: Você precisa estar com foco psiônico para usar este talento. Num ataque corpo a corpo ou à distância contra uma criatura incorpórea, você rola duas vezes a chance de falha; se qualquer uma tiver sucesso, o ataque conta como feito com uma arma de toque fantasma. Sua arma ou arma natural parece ficar incorpórea por um instante durante o ataque.'
 WHERE ID = 368 AND TALENTO = 'Ataque Fantasma';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Seus poderes são especialmente potentes para vencer a resistência a poderes.' || char(10) || 'Pré-requisito: Poder Penetrante.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico (veja a perícia Concentração). Você recebe +8 de bônus nos testes de nível de manifestante para vencer a resistência a poderes de uma criatura. Este bônus se sobrepõe ao de Poder Penetrante.'
 WHERE ID = 370 AND TALENTO = 'Poder Penetrante Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você causa mais dano com seus poderes.' || char(10) || 'Pré-requisitos: Especialização em Poder, Foco em Arma (raio), nível de manifestante 12º.' || char(10) || 'Benefício: Seus poderes que causam dano causam 2 pontos de dano extra, que se acumulam com outros bônus de dano de poderes, inclusive o de Especialização em Poder. O bônus só vale se os alvos estiverem a até 9 m.'
 WHERE ID = 371 AND TALENTO = 'Especialização em Poder Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você usa a meditação para concentrar seus poderes.' || char(10) || 'Pré-requisito: Dotação Psiônica.' || char(10) || 'Benefício: Ao usar o talento Dotação Psiônica, você soma +2 à CD do teste de resistência do poder, no lugar de +1.'
 WHERE ID = 372 AND TALENTO = 'Dotação Psiônica Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: For 13, Ataque Poderoso.' || char(10) || 'Benefício: Ao golpear um objeto empunhado ou carregado por um oponente (como uma arma ou escudo), você não provoca ataque de oportunidade.' || char(10) || 'Você também recebe +4 de bônus em qualquer jogada de ataque contra um objeto empunhado ou carregado por outro personagem.' || char(10) || 'Normal: Sem este talento, golpear um objeto empunhado ou carregado por outro personagem provoca ataque de oportunidade.' || char(10) || 'Especial: Um guerreiro pode escolher Separar Aprimorado como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 373 AND TALENTO = 'Separar Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você carrega seu ataque desarmado ou arma natural com mais potencial de dano.' || char(10) || 'Pré-requisito: For 13, Punho Psiônico, bônus base de ataque +5.' || char(10) || 'Benefício: Ao usar o talento Punho Psiônico, seu ataque desarmado ou com arma natural causa 4d6 pontos de dano extra, no lugar de 2d6.'
 WHERE ID = 374 AND TALENTO = 'Punho Psiônico Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você carrega seus ataques à distância com mais potencial de dano.' || char(10) || 'Pré-requisito: Tiro Certeiro, Tiro Psiônico, bônus base de ataque +5.' || char(10) || 'Benefício: Ao usar o talento Tiro Psiônico, seu ataque à distância causa 4d6 pontos de dano extra, no lugar de 2d6.'
 WHERE ID = 375 AND TALENTO = 'Tiro Psiônico Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você carrega sua arma corpo a corpo com mais potencial de dano.' || char(10) || 'Pré-requisito: For 13, Arma Psiônica, bônus base de ataque +5.' || char(10) || 'Benefício: Ao usar o talento Arma Psiônica, seu ataque com arma corpo a corpo causa 4d6 pontos de dano extra, no lugar de 2d6.'
 WHERE ID = 376 AND TALENTO = 'Arma Psiônica Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você sabe quando os outros mentem.' || char(10) || 'Pré-requisito: Sab 13.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico.' || char(10) || 'Você recebe +10 de bônus num teste de Sentir Motivação resistido por um teste de Blefar.' || char(10) || 'Decida antes do teste; se falhar, ou se o oponente não estiver mentindo, o foco psiônico é gasto do mesmo jeito.'
 WHERE ID = 380 AND TALENTO = 'Inquisidor';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você dá saltos incríveis.' || char(10) || 'Pré-requisito: For 13, 5 graduações em Saltar.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Você recebe +10 de bônus num teste de Saltar.'
 WHERE ID = 382 AND TALENTO = 'Salto Mental';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Seu dano de habilidade se cura mais depressa.' || char(10) || 'Pré-requisito: Con 13.' || char(10) || 'Benefício: Você recupera dano de habilidade e queima de habilidade mais depressa que o normal: um número de pontos por dia igual a 1 + seu bônus de Constituição.' || char(10) || 'Normal: O dano de habilidade e a queima de habilidade se recuperam à razão de 1 ponto por dia.'
 WHERE ID = 385 AND TALENTO = 'Mente sobre o Corpo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Sua concentração é afiada como a ponta de uma flecha, e você ganha foco psiônico mesmo nas situações mais turbulentas.' || char(10) || 'Pré-requisito: Sab 13.' || char(10) || 'Benefício: Você recebe +4 de bônus nos testes de Concentração para ganhar foco psiônico.'
 WHERE ID = 386 AND TALENTO = 'Mente Estreita';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você consegue reorganizar naturalmente a memória, a mente e o domínio das perícias.' || char(10) || 'Benefício: Você recebe imediatamente 5 pontos de perícia extras, gastos normalmente (em perícias de outras classes contam como meia graduação). Não pode exceder o máximo normal de graduações do seu nível.' || char(10) || 'Especial: Você pode escolher este talento várias vezes; a cada vez, recebe mais 5 pontos de perícia.'
 WHERE ID = 387 AND TALENTO = 'Mente Aberta';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Seus poderes são especialmente potentes e vencem a resistência a poderes com mais facilidade.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Você recebe +4 de bônus nos testes de nível de manifestante para vencer a resistência a poderes de uma criatura.'
 WHERE ID = 391 AND TALENTO = 'Poder Penetrante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Tiro Certeiro.' || char(10) || 'Benefício: Você pode disparar ou arremessar armas à distância contra um oponente em combate corpo a corpo sem a penalidade normal de -4 na jogada de ataque.' || char(10) || 'Especial: Um guerreiro pode escolher Tiro Preciso como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 393 AND TALENTO = 'Tiro Preciso';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você causa mais dano com seus poderes.' || char(10) || 'Pré-requisitos: Foco em Arma (raio), nível de manifestante 4º.' || char(10) || 'Benefício: Com raios e poderes de ataque de toque à distância que causam dano, você causa 2 pontos de dano extra. Se gastar o foco psiônico ao manifestar esse poder, soma o bônus da sua habilidade-chave ao dano (no lugar de 2).'
 WHERE ID = 394 AND TALENTO = 'Especialização em Poder';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você criou um psicristal.' || char(10) || 'Pré-requisito: Nível de manifestante 1º.' || char(10) || 'Benefício: Este talento permite que você tenha um psicristal.'
 WHERE ID = 395 AND TALENTO = 'Afinidade com Psicocristal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você tem jeito para atividades psiônicas.' || char(10) || 'Benefício: Você recebe +2 de bônus em todos os testes de Psicoarte e de Usar Instrumento Psiônico.'
 WHERE ID = 398 AND TALENTO = 'Afinidade Psiônica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Sua mente reforça seu corpo.' || char(10) || 'Benefício: Ao escolher este talento, você recebe 2 pontos de vida para cada talento psiônico que tiver (inclusive este). Sempre que escolher um novo talento psiônico, recebe mais 2 pontos de vida.'
 WHERE ID = 399 AND TALENTO = 'Corpo Psiônico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você faz investidas em linha torta.' || char(10) || 'Pré-requisito: Des 13, Velocidade do Pensamento.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Na investida, você pode fazer uma curva de até 90 graus durante o movimento. As outras restrições da investida continuam valendo; por exemplo, não pode passar por quadrados que bloqueiam ou atrasam o movimento ou que tenham criaturas. Você precisa ter linha de visão até o oponente no início do turno.'
 WHERE ID = 400 AND TALENTO = 'Investida Psiônica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você é hábil em se esquivar de golpes.' || char(10) || 'Pré-requisito: Des 13, Esquiva.' || char(10) || 'Benefício: Você precisa estar com foco psiônico para usar este talento. Recebe +1 de bônus de esquiva na Classe de Armadura, que se acumula com o de Esquiva (mas só vale contra os ataques do oponente escolhido).'
 WHERE ID = 401 AND TALENTO = 'Esquiva Psiônica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você infunde suas manifestações com um foco mais concentrado.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Você soma 1 à CD do teste de resistência de um poder que manifesta.'
 WHERE ID = 402 AND TALENTO = 'Dotação Psiônica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você carrega seu ataque desarmado ou arma natural com mais potencial de dano.' || char(10) || 'Pré-requisito: For 13.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Seu ataque desarmado ou com arma natural causa 2d6 pontos de dano extra.' || char(10) || 'Decida antes do ataque; se errar, o foco psiônico é gasto do mesmo jeito.'
 WHERE ID = 403 AND TALENTO = 'Punho Psiônico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você concentra a mente mais depressa que o normal, mesmo sob pressão.' || char(10) || 'Pré-requisito: Sab 13, 7 graduações em Concentração.' || char(10) || 'Benefício: Você pode usar uma ação de movimento para ganhar foco psiônico.' || char(10) || 'Normal: Sem este talento, ganhar foco psiônico exige uma ação de rodada completa.'
 WHERE ID = 405 AND TALENTO = 'Meditação Psiônica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você carrega seus ataques à distância com mais potencial de dano.' || char(10) || 'Pré-requisito: Tiro Certeiro.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Seu ataque à distância causa +2d6 pontos de dano. Decida antes do ataque; se errar, o foco psiônico é gasto do mesmo jeito.'
 WHERE ID = 406 AND TALENTO = 'Tiro Psiônico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você recebe pontos de poder adicionais aos que já tinha.' || char(10) || 'Pré-requisito: Ter uma reserva de pontos de poder.' || char(10) || 'Benefício: Ao escolher este talento pela primeira vez, você recebe 2 pontos de poder.' || char(10) || 'Especial: Você pode escolher este talento várias vezes; a cada vez depois da primeira, o número de pontos de poder recebidos aumenta em 1.'
 WHERE ID = 407 AND TALENTO = 'Talento Psiônico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você carrega sua arma corpo a corpo com mais potencial de dano.' || char(10) || 'Pré-requisito: For 13.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico.' || char(10) || 'Seu ataque com arma corpo a corpo causa 2d6 pontos de dano extra. Decida antes do ataque; se errar, o foco psiônico é gasto do mesmo jeito.'
 WHERE ID = 408 AND TALENTO = 'Arma Psiônica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Seus ferimentos se curam depressa.' || char(10) || 'Pré-requisito: Con 13.' || char(10) || 'Benefício: Você recupera naturalmente, por dia, o número normal de pontos de vida mais o dobro do seu bônus de Constituição, mesmo sem descansar; isso substitui a cura natural normal. Se for tratado com sucesso por alguém com a perícia Cura, recupera o dobro do normal mais o dobro do bônus de Constituição.'
 WHERE ID = 410 AND TALENTO = 'Metabolismo Acelerado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você pode trocar defesa por ataque.' || char(10) || 'Pré-requisito: Bônus base de ataque +1.' || char(10) || 'Benefício: Ao usar a ação de ataque ou de ataque total em corpo a corpo, você pode sofrer -4 de penalidade na Classe de Armadura e somar +2 de bônus na jogada de ataque corpo a corpo, até o início do seu próximo turno.'
 WHERE ID = 411 AND TALENTO = 'Ataque Imprudente';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você é hábil em se esquivar de quem faz investida e em aproveitar quando erra.' || char(10) || 'Pré-requisito: Des 13, Esquiva.' || char(10) || 'Benefício: Você recebe +4 de bônus de esquiva na Classe de Armadura contra ataques de investida. Se um oponente em investida errar o ataque contra você, você recebe imediatamente um ataque de oportunidade (sem exceder o número normal de ataques de oportunidade por rodada). Desprevenido ou sem o bônus de Destreza na CA, você não recebe o benefício deste talento.'
 WHERE ID = 414 AND TALENTO = 'Esquivar de Investida';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'A energia da sua mente acelera o seu corpo.' || char(10) || 'Pré-requisito: Sab 13.' || char(10) || 'Benefício: Enquanto estiver com foco psiônico e sem armadura pesada, você recebe +3 m de bônus de intuição no deslocamento.'
 WHERE ID = 415 AND TALENTO = 'Velocidade do Pensamento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você afeta dois alvos com um único raio.' || char(10) || 'Pré-requisito: Qualquer outro talento metapsiônico.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Você pode dividir os raios psiônicos que manifesta: o raio dividido afeta dois alvos dentro do alcance do poder e a até 9 m um do outro. Se o raio causar dano, cada alvo sofre o mesmo dano que um alvo único sofreria.' || char(10) || 'Usar este talento aumenta em 2 o custo em pontos de poder do poder.'
 WHERE ID = 416 AND TALENTO = 'Dividir Raio Psiônico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você sobrecanaliza poderes com menos custo para si mesmo.' || char(10) || 'Pré-requisito: Sobrecanalizar.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Ao manifestar um poder de 3º nível ou menos, você não sofre dano por sobrecanalizar.'
 WHERE ID = 418 AND TALENTO = 'Talentoso';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você faz um ataque desarmado ou com arma natural como se fosse um ataque de toque.' || char(10) || 'Pré-requisito: For 13, Punho Psiônico, bônus base de ataque +5.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Seu ataque desarmado ou com arma natural é resolvido como ataque de toque.' || char(10) || 'Decida antes do ataque; se errar, o foco psiônico é gasto do mesmo jeito.'
 WHERE ID = 420 AND TALENTO = 'Golpe Inevitável';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Condições incapacitantes não o detêm.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Sua força mental supera algumas condições incapacitantes: você pode manifestar um poder incondicional mesmo atordoado, confuso ou nauseado.' || char(10) || 'Só poderes pessoais e poderes que afetam a sua pessoa podem ser incondicionais.' || char(10) || 'Usar este talento aumenta em 8 o custo em pontos de poder do poder, cujo custo total não pode exceder o seu nível de manifestante.'
 WHERE ID = 421 AND TALENTO = 'Poder Incondicional';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Sua mente desperta para um talento psiônico até então desconhecido.' || char(10) || 'Benefício: Seu poder psiônico latente se manifesta e você passa a ser um personagem psiônico: recebe uma reserva de 2 pontos de poder e pode escolher talentos psiônicos, metapsiônicos e de criação de itens psiônicos. Este talento, por si só, não dá a capacidade de manifestar poderes.'
 WHERE ID = 424 AND TALENTO = 'Talento Selvagem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Seus ataques cruéis ferem o inimigo.' || char(10) || 'Pré-requisito: Bônus base de ataque +8.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Você ataca com tanta violência que fere o oponente: o ferimento causa 1 ponto de dano de Constituição, além do dano normal.' || char(10) || 'Decida antes do ataque; se errar, o foco psiônico é gasto do mesmo jeito.'
 WHERE ID = 425 AND TALENTO = 'Ataque Lacerante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Sab 21, capacidade de conjurar magias divinas de 9º nível.' || char(10) || 'Benefício: Escolha mais um domínio da lista de domínios da divindade do personagem. Ele passa a ter acesso às magias desse domínio, como às outras magias de domínio, e ao poder concedido dele.' || char(10) || 'Especial: Um personagem pode escolher este talento várias vezes; a cada vez, ele se aplica a um domínio diferente.'
 WHERE ID = 508 AND TALENTO = 'Domínio Adicional';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Sab 25, 27 graduações em Conhecimento (natureza), forma selvagem 6/dia.' || char(10) || 'Benefício: O personagem pode usar a forma selvagem normal para assumir a forma de uma besta mágica, com o mesmo limite de tamanho das formas animais, e recebe todas as habilidades sobrenaturais da besta mágica cuja forma assume.'
 WHERE ID = 510 AND TALENTO = 'Forma Selvagem de Besta Mágica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Capacidade de usar a forma selvagem para assumir a forma de uma criatura Imensa.' || char(10) || 'Benefício: O personagem pode usar a forma selvagem para assumir a forma de um animal Colossal.' || char(10) || 'Normal: Sem este talento, não é possível assumir a forma de um animal maior que Enorme.'
 WHERE ID = 586 AND TALENTO = 'Forma Selvagem Colossal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Sab 30, 30 graduações em Conhecimento (natureza), forma selvagem 6/dia.' || char(10) || 'Benefício: O personagem pode usar a forma selvagem para se transformar num dragão (negro, azul, verde, vermelho, branco, de latão, de bronze, de cobre, de ouro ou de prata), com o mesmo limite de tamanho das formas animais, e recebe todas as habilidades extraordinárias e sobrenaturais do dragão cuja forma assume.'
 WHERE ID = 588 AND TALENTO = 'Forma Selvagem de Dragão';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Capacidade de usar a forma selvagem para assumir a forma de um animal Enorme.' || char(10) || 'Benefício: O personagem pode usar a forma selvagem para assumir a forma de um animal Diminuto.' || char(10) || 'Normal: Sem este talento, não é possível assumir a forma de um animal menor que Miúdo.'
 WHERE ID = 590 AND TALENTO = 'Forma Selvagem Diminuta';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Capacidade de usar a forma selvagem para assumir a forma de uma criatura Diminuta.' || char(10) || 'Benefício: O personagem pode usar a forma selvagem para assumir a forma de um animal Minúsculo.' || char(10) || 'Normal: Sem este talento, não é possível assumir a forma de um animal menor que Miúdo.'
 WHERE ID = 591 AND TALENTO = 'Forma Selvagem Minúscula';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Magia Penetrante Maior, Magia Penetrante.' || char(10) || 'Benefício: O personagem recebe +2 de bônus nos testes de nível de conjurador para vencer a resistência à magia de uma criatura, que se acumula com os de Magia Penetrante e Magia Penetrante Maior.'
 WHERE ID = 614 AND TALENTO = 'Magia Penetrante Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Três ou mais armas naturais, Ataques Múltiplos.' || char(10) || 'Benefício: Os ataques secundários da criatura com armas naturais não sofrem penalidade, mas ainda somam só metade do bônus de Força (se houver) ao dano.' || char(10) || 'Normal: Sem este talento, os ataques naturais secundários sofrem -5 de penalidade (ou -2 com o talento Ataques Múltiplos).'
 WHERE ID = 648 AND TALENTO = 'Ataques Múltiplos Aprimorados';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: 24 graduações em Conhecimento (natureza), forma selvagem 6/dia.' || char(10) || 'Benefício: O personagem pode usar a forma selvagem normal para assumir a forma de um inseto, com o mesmo limite de tamanho das formas animais.'
 WHERE ID = 656 AND TALENTO = 'Forma Selvagem de Inseto';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Capacidade de usar a forma selvagem para assumir a forma de um animal Enorme.' || char(10) || 'Benefício: O personagem pode usar a forma selvagem para assumir a forma de um animal Imenso.' || char(10) || 'Normal: Sem este talento, não é possível assumir a forma de um animal maior que Enorme.'
 WHERE ID = 657 AND TALENTO = 'Forma Selvagem Imensa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você aumenta a área dos seus poderes.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Você pode alterar um poder de explosão, emanação, linha ou dispersão para aumentar sua área (poderes sem área desses tipos não são afetados): todas as medidas numéricas da área aumentam em 100%.' || char(10) || 'Usar este talento aumenta em 4 o custo em pontos de poder do poder, cujo custo total não pode exceder o seu nível de manifestante.'
 WHERE ID = 832 AND TALENTO = 'Expandir Poder';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Dispensar Componentes Materiais, 25 graduações em Identificar Magia, capacidade de conjurar magias arcanas ou divinas de 9º nível.' || char(10) || 'Benefício: O personagem pode conjurar magias sem nenhum componente material. Não afeta a necessidade de foco ou de foco divino.'
 WHERE ID = 1459 AND TALENTO = 'Ignorar Componentes Materiais';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você manifesta poderes que duram mais que o normal.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico.' || char(10) || 'Você pode manifestar um poder estendido, que dura o dobro do normal. Poderes com duração de concentração, instantânea ou permanente não são afetados.' || char(10) || 'Usar este talento aumenta em 2 o custo em pontos de poder do poder, cujo custo total não pode exceder o seu nível de manifestante.'
 WHERE ID = 2766 AND TALENTO = 'Estender Poder';
INSERT INTO textos_guarda VALUES (changes());

DROP TABLE textos_guarda;
