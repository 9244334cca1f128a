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

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Música de bardo, Atuação 12 graduações.' || char(10) || 'Benefício: Você domina a arte de conjurar magias discretamente, misturando os componentes verbais e somáticos à sua música e às suas apresentações, de modo que os outros raramente o pegam conjurando. Como uma magia silenciosa e sem gestos, uma magia disfarçada não pode ser identificada com Identificar Magia. Sua apresentação é óbvia para todos por perto, mas o fato de você estar conjurando não é. A menos que a magia emane visivelmente de você ou os observadores tenham outro meio de descobrir a origem, eles não sabem de onde veio o efeito. Uma magia disfarçada usa um espaço de magia um nível acima do nível real da magia.'
 WHERE ID = 3 AND TALENTO = 'Disfarçar Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Outro talento metamágico qualquer, Conhecimento (Arcano) 5 graduações.' || char(10) || 'Benefício: Escolha um tipo de energia: ácido, eletricidade, fogo, frio ou sônica. Ao usar uma magia com o descritor ácido, eletricidade, fogo, frio ou sônico, você pode modificá-la para usar a energia escolhida. A magia alterada usa um espaço de magia do nível normal dela.' || char(10) || 'A magia alterada funciona normalmente em tudo, exceto no tipo de dano que causa.' || char(10) || 'Especial: Você pode escolher este talento várias vezes; a cada vez ele se aplica a um tipo de energia diferente.'
 WHERE ID = 7 AND TALENTO = 'Substituição de Energia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Escolha um tipo de item mágico cujo número usado ao mesmo tempo é limitado. O personagem pode vestir mais um item desse tipo e receber também o benefício dele.' || char(10) || 'Normal: Sem este talento, o personagem fica limitado a uma tiara, chapéu ou elmo; um par de lentes ou óculos; um manto, capa ou capote; um amuleto, broche, medalhão, colar, periapto ou escaravelho; uma armadura; um robe; um colete, vestimenta ou camisa; um par de braçadeiras ou braceletes; um par de luvas ou manoplas; dois anéis; um cinto; e um par de botas.' || char(10) || 'Especial: Pode ser escolhido várias vezes; a cada vez se aplica a um novo tipo de item mágico vestido.'
 WHERE ID = 27 AND TALENTO = 'Espaço Adicional para Item Mágico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Int 21, Ofícios (Alquimia) 24 graduações.' || char(10) || 'Benefício: Ao criar um item ou substância alquímica, o personagem pode torná-lo mais poderoso que o normal somando +20 à CD para criá-lo e multiplicando o preço por 5. Se o item causa dano, o dano dobra. Se não causa dano, a duração do efeito dobra. Se não causa dano e não tem duração definida (ou tem duração instantânea), todas as dimensões da área dobram. Itens que não se encaixam em nenhuma dessas categorias não podem ser afetados por este talento. Veja a perícia Ofícios (Alquimia).'
 WHERE ID = 29 AND TALENTO = 'Alquimia Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Acelerar Magia, Identificar Magia 30 graduações, capacidade de conjurar magias arcanas ou divinas de 9º nível.' || char(10) || 'Benefício: O personagem pode conjurar todas as magias de nível 0, 1º, 2º e 3º como magias aceleradas sem usar espaços de magia de nível maior. O limite normal de magias aceleradas por rodada continua valendo. Magias com tempo de execução maior que 1 rodada completa não podem ser aceleradas.' || char(10) || 'Especial: Pode ser escolhido várias vezes; a cada vez, as magias dos três níveis seguintes mais baixos também podem ser aceleradas sem ajuste no espaço de magia. Este talento não aumenta o tempo de execução das magias que normalmente passam a ser ações de rodada completa quando conjuradas com metamagia.'
 WHERE ID = 30 AND TALENTO = 'Acelerar Magia Automático';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Magia Silenciosa, Identificar Magia 24 graduações, capacidade de conjurar magias arcanas ou divinas de 9º nível.' || char(10) || 'Benefício: O personagem pode conjurar todas as magias de nível 0, 1º, 2º e 3º como magias silenciosas sem usar espaços de magia de nível maior.' || char(10) || 'Especial: Pode ser escolhido várias vezes; a cada vez, as magias dos três níveis seguintes mais baixos também podem ser silenciadas sem ajuste no espaço de magia. Este talento não aumenta o tempo de execução das magias que normalmente passam a ser ações de rodada completa quando conjuradas com metamagia. Como as magias de bardo não podem receber Magia Silenciosa, também não são afetadas por este talento.'
 WHERE ID = 31 AND TALENTO = 'Magia Silenciosa Automática';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Magia sem Gestos, Identificar Magia 27 graduações, capacidade de conjurar magias arcanas ou divinas de 9º nível.' || char(10) || 'Benefício: O personagem pode conjurar todas as magias de nível 0, 1º, 2º e 3º como magias sem gestos sem usar espaços de magia de nível maior.' || char(10) || 'Especial: Pode ser escolhido várias vezes; a cada vez, as magias dos três níveis seguintes mais baixos também podem ser conjuradas sem gestos sem ajuste no espaço de magia. Este talento não aumenta o tempo de execução das magias que normalmente passam a ser ações de rodada completa quando conjuradas com metamagia.'
 WHERE ID = 32 AND TALENTO = 'Magia sem Gestos Automática';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Atuação 24 graduações, característica de classe música de bardo.' || char(10) || 'Benefício: O personagem pode usar a música ou a poesia para ensurdecer temporariamente todos os inimigos numa dispersão de 9 m a partir dele. Um teste de resistência de Fortitude (CD 10 + metade do nível de classe + mod. de Carisma) anula o efeito. A surdez dura enquanto ele continuar a canção, que pode durar até 10 rodadas, e ele pode excluir quem quiser. Pode cantar, tocar ou recitar a canção enquanto faz outras ações comuns, mas não mágicas (veja Inspirar Coragem do bardo). Cada uso conta como um dos usos diários de música de bardo.'
 WHERE ID = 44 AND TALENTO = 'Canção Ensurdecedora';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: For 25, Trespassar, Trespassar Aprimorado, Sucesso Decisivo Aprimorado (arma escolhida), Decisivo Avassalador (arma escolhida), Ataque Poderoso, Foco em Arma (arma escolhida).' || char(10) || 'Benefício: Sempre que o personagem consegue um sucesso decisivo com a arma escolhida, o alvo precisa passar num teste de resistência de Fortitude (CD 10 + metade do nível do personagem + mod. de Força) ou morre na hora. (Criaturas imunes a sucessos decisivos não são afetadas.)' || char(10) || 'Especial: Pode ser escolhido várias vezes, sem acumular; a cada vez se aplica a um tipo de arma diferente.'
 WHERE ID = 46 AND TALENTO = 'Decisivo Devastador';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: O talento de criação de item escolhido, Conhecimento (Arcano) 24 graduações, Identificar Magia 24 graduações.' || char(10) || 'Benefício: Escolha um talento de criação de item. Criar um item mágico com esse talento leva um dia a cada 10.000 PO do preço de mercado do item, no mínimo um dia.' || char(10) || 'Normal: Sem este talento, criar um item mágico leva um dia a cada 1.000 PO do preço de mercado.' || char(10) || 'Especial: Pode ser escolhido várias vezes, sem acumular; a cada vez se aplica a um talento de criação de item diferente.'
 WHERE ID = 52 AND TALENTO = 'Criação de Itens Eficiente';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Car 25, Liderança, valor de Liderança 25.' || char(10) || 'Benefício: O personagem atrai um parceiro e seguidores conforme a tabela abaixo. No resto, funciona como o talento Liderança.' || char(10) || 'Normal: O talento Liderança não dá benefício para valores de Liderança acima de 25.' || char(10) || 'Tabela: Liderança Épica' || char(10) || 'Valor de Liderança | Nível do parceiro | Seguidores de 1º nível | 2º | 3º | 4º | 5º | 6º | 7º | 8º | 9º | 10º' || char(10) || '25 | 17º | 135 | 13 | 7 | 4 | 2 | 2 | 1 | - | - | -' || char(10) || '26 | 18º | 160 | 16 | 8 | 4 | 2 | 2 | 1 | - | - | -' || char(10) || '27 | 18º | 190 | 19 | 10 | 5 | 3 | 2 | 1 | - | - | -' || char(10) || '28 | 19º | 220 | 22 | 11 | 6 | 3 | 2 | 1 | - | - | -' || char(10) || '29 | 19º | 260 | 26 | 13 | 7 | 4 | 2 | 1 | - | - | -' || char(10) || '30 | 20º | 300 | 30 | 15 | 8 | 4 | 2 | 1 | - | - | -' || char(10) || '31 | 20º | 350 | 35 | 18 | 9 | 5 | 3 | 2 | 1 | - | -' || char(10) || '32 | 21º | 400 | 40 | 20 | 10 | 5 | 3 | 2 | 1 | - | -' || char(10) || '33 | 21º | 460 | 46 | 23 | 12 | 6 | 3 | 2 | 1 | - | -' || char(10) || '34 | 22º | 520 | 52 | 26 | 13 | 6 | 3 | 2 | 1 | - | -' || char(10) || '35 | 22º | 590 | 59 | 30 | 15 | 8 | 4 | 2 | 1 | - | -' || char(10) || '36 | 23º | 660 | 66 | 33 | 17 | 9 | 5 | 3 | 2 | 1 | -' || char(10) || '37 | 23º | 740 | 74 | 37 | 19 | 10 | 5 | 3 | 2 | 1 | -' || char(10) || '38 | 24º | 820 | 82 | 41 | 21 | 11 | 6 | 3 | 2 | 1 | -' || char(10) || '39 | 24º | 910 | 91 | 46 | 23 | 12 | 6 | 3 | 2 | 1 | -' || char(10) || '40 | 25º | 1000 | 100 | 50 | 25 | 13 | 7 | 4 | 2 | 1 | -' || char(10) || 'Valor de Liderança: o nível do personagem mais o modificador de Carisma; fatores externos podem alterá-lo, como descrito no talento Liderança.' || char(10) || 'Nível do parceiro: o personagem atrai um parceiro de até esse nível, mas nunca do seu nível ou maior. Acima de 40, o nível máximo do parceiro aumenta em 1 a cada 2 pontos de Liderança.' || char(10) || 'Seguidores por nível: o personagem lidera até o número indicado de personagens de cada nível. Acima de 40, os seguidores de 1º nível aumentam em 100 por ponto de Liderança; ele comanda um décimo de seguidores de 2º nível em relação aos de 1º e metade dos de cada nível seguinte em relação ao anterior (frações arredondadas para cima, exceto as menores que 1, que viram 0). Nenhum seguidor pode passar do 20º nível.' || char(10) || 'Exemplos de parceiros épicos especiais (criatura | tendência | nível equivalente): deva astral | qualquer bom | 20º; dragão de prata ancião | leal e bom | 42º; couatl | leal e bom | 16º; gigante das nuvens | neutro e bom | 24º; ghaele | caótico e bom | 20º; gigante das tempestades | caótico e bom | 28º; dragão de latão grande wyrm | caótico e bom | 42º; tartaruga-dragão | neutro | 21º; hidra de 12 cabeças | neutro | 19º; roca | neutro | 23º; dragão verde ancião | leal e mau | 40º; diabo do gelo (gelugon) | leal e mau | 21º; gigante das nuvens | neutro e mau | 24º; glabrezu | caótico e mau | 23º; súcubo | caótico e mau | 12º; dragão branco grande wyrm | caótico e mau | 41º.'
 WHERE ID = 62 AND TALENTO = 'Liderança Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você pode alterar uma magia de alcance curto, médio ou longo para aumentar o alcance em 100%. Uma magia ampliada de alcance curto passa a ter 15 m + 1,5 m/nível; de alcance médio, 60 m + 6 m/nível; de alcance longo, 240 m + 24 m/nível. Uma magia ampliada usa um espaço de magia um nível acima do nível real da magia.' || char(10) || 'Magias cujo alcance não é definido por distância, ou que não tenham alcance curto, médio ou longo, não têm o alcance aumentado.'
 WHERE ID = 64 AND TALENTO = 'Ampliar Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Identificar Magia 24 graduações, Conhecimento (Arcano) 24 graduações e capacidade de conjurar magias arcanas de 9º nível; OU Identificar Magia 24, Conhecimento (Religião) 24 e capacidade de conjurar magias divinas de 9º nível; OU Identificar Magia 24, Conhecimento (Natureza) 24 e capacidade de conjurar magias divinas de 9º nível.' || char(10) || 'Benefício: O personagem pode desenvolver e conjurar magias épicas. Um conjurador arcano conjura por dia um número de magias épicas igual às suas graduações em Conhecimento (Arcano) divididas por 10; um conjurador divino, igual às graduações em Conhecimento (Religião) ou Conhecimento (Natureza) divididas por 10.' || char(10) || 'Especial: Se o personagem cumprir mais de um conjunto de pré-requisitos, os limites de magias por dia se somam.'
 WHERE ID = 71 AND TALENTO = 'Conjuração Épica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Int 25 (se a conjuração do personagem usa Inteligência) ou Car 25 (se usa Carisma).' || char(10) || 'Benefício: Escolha uma magia arcana conhecida de 8º nível ou menor. O familiar do personagem pode usá-la uma vez por dia como habilidade similar a magia, com nível de conjurador igual ao do personagem. Não é possível dar ao familiar uma magia com componente material de mais de 1 PO ou com custo em XP.' || char(10) || 'Especial: Pode ser escolhido várias vezes; a cada vez, o familiar recebe outra habilidade similar a magia ou mais um uso diário da mesma.'
 WHERE ID = 83 AND TALENTO = 'Magia do Familiar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Canção Ensurdecedora, Atuação 27 graduações, característica de classe música de bardo.' || char(10) || 'Benefício: O personagem pode usar a música ou a poesia para atrapalhar conjuradores inimigos numa dispersão de 9 m a partir dele. Para conjurar uma magia na área, o conjurador precisa passar num teste de Concentração como se estivesse conjurando na defensiva, com penalidade igual à metade do nível do personagem. Ele pode excluir quem quiser do efeito e pode cantar, tocar ou recitar enquanto faz outras ações comuns, mas não mágicas (veja Inspirar Coragem do bardo). A canção dura até 10 rodadas e conta como um dos usos diários de música de bardo.'
 WHERE ID = 94 AND TALENTO = 'Canção Estorvante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Acesso ao domínio do Caos, do Mal, do Bem ou da Ordem, tendência igual à do domínio escolhido, capacidade de conjurar magias divinas de 9º nível.' || char(10) || 'Benefício: Escolha um domínio de tendência (Caos, Mal, Bem ou Ordem) a que o personagem tenha acesso. Ele conjura as magias com esse descritor com +3 no nível de conjurador.' || char(10) || 'Especial: Este benefício substitui (não se acumula com) os poderes concedidos dos domínios do Caos, do Mal, do Bem e da Ordem. Pode ser escolhido várias vezes, sem acumular; a cada vez se aplica a outro domínio de tendência a que o personagem tenha acesso.'
 WHERE ID = 97 AND TALENTO = 'Conjuração por Tendência Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 19, bônus base de ataque +21, Tiro Múltiplo, Tiro Certeiro, Tiro Rápido.' || char(10) || 'Benefício: Como Tiro Múltiplo, mas o número de flechas que o personagem pode disparar só é limitado pelo bônus base de ataque (duas flechas, mais uma a cada 5 pontos de bônus base de ataque acima de +6).' || char(10) || 'Especial: Seja qual for o número de flechas, o dano de precisão (como o do ataque furtivo ou o bônus de inimigo predileto do ranger) só se aplica uma vez. Num sucesso decisivo, só uma das flechas causa dano de decisivo (à escolha do personagem); as outras causam dano normal.' || char(10) || 'Normal: Com Tiro Múltiplo, o personagem dispara no máximo quatro flechas (com bônus base de ataque +16 ou mais).'
 WHERE ID = 113 AND TALENTO = 'Tiro Múltiplo Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você consegue lutar com uma arma em cada mão e fazer um ataque extra por rodada com a segunda arma.' || char(10) || 'Pré-requisito: Des 15.' || char(10) || 'Benefício: As penalidades nas jogadas de ataque por lutar com duas armas diminuem: a da mão principal em 2 e a da mão inábil em 6.' || char(10) || 'Normal: Quem empunha uma segunda arma na mão inábil pode fazer um ataque extra por rodada com ela, mas sofre -6 nos ataques com a mão principal e -10 no ataque com a mão inábil. Se a arma da mão inábil for leve, as penalidades diminuem em 2 cada. (Um ataque desarmado conta sempre como arma leve.)' || char(10) || 'Especial: Um ranger de 2º nível que escolheu o estilo de combate com duas armas é tratado como tendo Combater com Duas Armas, mesmo sem o pré-requisito, mas só com armadura leve ou nenhuma.' || char(10) || 'Um guerreiro pode escolher Combater com Duas Armas como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 115 AND TALENTO = 'Combater com Duas Armas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 17, Combater com Duas Armas, bônus base de ataque +6.' || char(10) || 'Benefício: Além do ataque extra normal com a arma da mão inábil, você faz um segundo ataque com ela, com -5 de penalidade.' || char(10) || 'Normal: Sem este talento, você só faz um ataque extra com a arma da mão inábil.' || char(10) || 'Especial: Um guerreiro pode escolher Combater com Duas Armas Aprimorado como um dos seus talentos adicionais de guerreiro.' || char(10) || 'Um ranger de 6º nível que escolheu o estilo de combate com duas armas é tratado como tendo este talento, mesmo sem os pré-requisitos, mas só com armadura leve ou nenhuma.'
 WHERE ID = 116 AND TALENTO = 'Combater com Duas Armas Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Int 13, Des 23, Especialização em Combate, Esquiva, Mobilidade, Ataque em Movimento, Ataque Giratório.' || char(10) || 'Benefício: Como ação padrão, o personagem faz um ataque corpo a corpo a cada 5 pontos de bônus base de ataque (incluindo o bônus de ataque épico, arredondando para baixo).' || char(10) || 'Ele não pode atacar o mesmo oponente mais de uma vez nessa ação. Esses ataques (e todos os outros até o início do próximo turno dele) sofrem -4 de penalidade.' || char(10) || 'Ao usar este talento, o personagem também abre mão de bônus ou ataques extras concedidos por outras magias ou habilidades (como Trespassar ou a magia Velocidade).' || char(10) || 'Como os ataques fazem parte de uma ação padrão, não é possível dar um passo de ajuste de 1,5 m entre eles.' || char(10) || 'Normal: Sem este talento, o Ataque Giratório exige uma ação de ataque total, e o personagem pode dar um passo de ajuste de 1,5 m entre dois ataques.'
 WHERE ID = 124 AND TALENTO = 'Ataque Giratório Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Car 25, característica de classe fúria maior.' || char(10) || 'Benefício: Ao entrar em fúria, o personagem pode incitar a fúria de bárbaro em qualquer aliado a até 18 m (um aliado que não queira não é afetado). O aliado recebe +4 de Força, +4 de Constituição e +2 de bônus de moral nos testes de Vontade, mas sofre -2 na CA, enquanto o personagem continuar em fúria. A fúria dos aliados dura 3 + o modificador de Constituição deles em rodadas, estejam ou não a 18 m do personagem. No resto, é igual à fúria normal de bárbaro (inclusive a fadiga no fim).' || char(10) || 'Especial: É um efeito de ação mental.'
 WHERE ID = 125 AND TALENTO = 'Incitar Fúria';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Atuação 30 graduações, característica de classe música de bardo.' || char(10) || 'Benefício: O personagem pode usar a música ou a poesia para dar aos aliados um bônus num valor de habilidade. O aliado precisa ouvi-lo cantar por 1 rodada completa. O efeito dura enquanto ele canta e por mais 5 rodadas depois que ele para (ou depois que o aliado deixa de ouvi-lo). Enquanto canta, pode lutar, mas não pode conjurar magias nem ativar itens mágicos por conclusão de magia (como pergaminhos) ou por palavra de comando (como varinhas). Cada aliado inspirado recebe +4 de bônus de competência na mesma habilidade, escolhida antes de começar. É uma habilidade sobrenatural de ação mental, e cada uso conta como um dos usos diários de música de bardo.' || char(10) || 'Especial: Conta como uma habilidade de inspiração da música de bardo para os talentos que afetam essas habilidades.'
 WHERE ID = 127 AND TALENTO = 'Inspirar Excelência';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Conhecimento (Natureza) 24 graduações, forma selvagem 6/dia.' || char(10) || 'Benefício: As seguintes bestas mágicas entram nas listas de companheiros animais que você pode escolher.' || char(10) || '1º nível (sem ajuste): estirge, manto negro.' || char(10) || '4º nível (-3): hipogrifo, lagarto elétrico.' || char(10) || '7º nível (-6): cocatriz, ankheg, grifo, urso-coruja, gato-do-mar*.' || char(10) || '10º nível (-9): basilisco, digester, girallon, devorador de aranhas.' || char(10) || '13º nível (-12): bulette, quimera, remorhaz.' || char(10) || '16º nível (-15): gorgon, retalhador cinzento.' || char(10) || 'Especial: As criaturas marcadas com asterisco só estão disponíveis em ambiente aquático.'
 WHERE ID = 143 AND TALENTO = 'Companheiro Besta Mágica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Criar Cajado, Identificar Magia 15 graduações.' || char(10) || 'Benefício: Ao ativar um cajado, o personagem pode gastar um espaço de magia no lugar de uma carga. O espaço precisa estar livre naquele dia, mas ele pode perder uma magia preparada para imitar a carga (exceto magias da sua escola de especialização, se tiver). O espaço perdido precisa ser de nível igual ou maior que o da magia guardada no cajado, contando os aumentos de nível de metamagia. Não é possível imitar a carga de uma função do cajado que não corresponda a uma magia específica.'
 WHERE ID = 144 AND TALENTO = 'Mestre dos Cajados';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 15, bônus base de ataque +9, três ou mais mãos, Combater com Múltiplas Armas.' || char(10) || 'Benefício: Se o personagem acertar um oponente com duas ou mais armas (empunhadas em mãos diferentes) na mesma rodada, dilacera o oponente automaticamente, causando dano adicional igual ao dano base da menor arma que acertou mais 1,5 vez o modificador de Força. Só pode dilacerar uma vez por rodada, não importa quantos ataques acerte.' || char(10) || 'Especial: Este talento substitui Dilacerar com Duas Armas para criaturas com mais de dois braços.'
 WHERE ID = 151 AND TALENTO = 'Dilacerar com Múltiplas Armas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Car 25, capacidade de fascinar ou comandar mortos-vivos, capacidade de conjurar Infligir Ferimentos Críticos, tendência maligna.' || char(10) || 'Benefício: O personagem pode gastar uma tentativa de fascinar ou comandar mortos-vivos para liberar uma onda de energia negativa numa explosão de 18 m. Ele faz um teste normal de fascinar (ou comandar), mas a explosão afeta criaturas vivas, não mortos-vivos. Cada criatura que seria fascinada com o resultado recebe um nível negativo; cada uma que seria comandada recebe dois. A CD do teste de Fortitude para remover esses níveis um dia depois é 10 + metade do nível efetivo de expulsão + mod. de Carisma.'
 WHERE ID = 154 AND TALENTO = 'Explosão de Energia Negativa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: For 23, Trespassar, Trespassar Aprimorado, Sucesso Decisivo Aprimorado (arma escolhida), Ataque Poderoso, Foco em Arma (arma escolhida).' || char(10) || 'Benefício: Com a arma escolhida, o personagem causa +1d6 de dano num sucesso decisivo. Se o multiplicador de decisivo da arma for x3, soma +2d6; se for x4, +3d6. Criaturas imunes a sucessos decisivos não são afetadas.' || char(10) || 'Especial: Pode ser escolhido várias vezes, sem acumular; a cada vez se aplica a um tipo de arma diferente.'
 WHERE ID = 155 AND TALENTO = 'Decisivo Avassalador';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Escolha um material especial, como o adamante.' || char(10) || 'Benefício: As armas corpo a corpo do personagem (inclusive as naturais) contam como feitas do material escolhido para vencer a redução de dano de qualquer criatura que ele golpear. Nenhuma outra propriedade do material é transferida às armas.' || char(10) || 'Especial: Pode ser escolhido várias vezes, a cada vez com outro material; os ataques corpo a corpo contam como feitos de todos os materiais escolhidos para vencer a redução de dano.'
 WHERE ID = 157 AND TALENTO = 'Penetrar Redução de Dano';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 13, Sab 13, Ataque Desarmado Aprimorado, bônus base de ataque +8.' || char(10) || 'Benefício: Você precisa declarar que usa este talento antes da jogada de ataque (um ataque errado desperdiça a tentativa). O inimigo ferido pelo seu ataque desarmado precisa passar num teste de resistência de Fortitude (CD 10 + metade do seu nível + mod. de Sab), além de sofrer o dano normal. Quem falhar fica atordoado por 1 rodada (até logo antes da sua próxima ação): não pode agir, perde o bônus de Destreza na CA e sofre -2 na CA. Você pode tentar um ataque atordoante uma vez por dia a cada quatro níveis (mas veja Especial), e no máximo uma vez por rodada. Constructos, limos, plantas, mortos-vivos, criaturas incorpóreas e criaturas imunes a sucessos decisivos não podem ser atordoados.' || char(10) || 'Especial: Um monge pode escolher Ataque Atordoante como talento adicional no 1º nível, mesmo sem os pré-requisitos; com ele, tenta o ataque atordoante um número de vezes por dia igual ao seu nível de monge, mais uma a cada quatro níveis em outras classes.' || char(10) || 'Um guerreiro pode escolher Ataque Atordoante como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 158 AND TALENTO = 'Ataque Atordoante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 25, três ou mais mãos, Combater com Múltiplas Armas Maior, Combater com Múltiplas Armas.' || char(10) || 'Benefício: O personagem faz com cada arma extra tantos ataques quanto com a arma principal, usando o mesmo bônus base de ataque. Ainda sofre as penalidades normais de lutar com mais de uma arma.' || char(10) || 'Normal: Sem este talento, uma criatura faz só um ataque por rodada com cada arma extra (dois com Combater com Múltiplas Armas, ou três com Combater com Múltiplas Armas Maior). Cada ataque depois do primeiro ataque extra sofre -5 cumulativo.' || char(10) || 'Especial: Este talento substitui Combater com Duas Armas Perfeito para criaturas com mais de dois braços.'
 WHERE ID = 160 AND TALENTO = 'Combater com Múltiplas Armas Perfeito';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Tolerância.' || char(10) || 'Benefício: Quando fica com entre -1 e -9 pontos de vida, você se estabiliza automaticamente; não precisa rolar d% para ver se perde 1 ponto de vida a cada rodada.' || char(10) || 'Com pontos de vida negativos, você pode escolher agir como se estivesse incapacitado, em vez de morrendo. Precisa decidir assim que ficar com pontos de vida negativos (mesmo fora do seu turno); se não escolher, cai inconsciente na hora.' || char(10) || 'Usando este talento, você pode fazer uma ação de movimento ou uma ação padrão por turno, mas não as duas, e nenhuma ação de rodada completa. A ação de movimento não o fere mais, mas qualquer ação padrão (ou outra ação extenuante, inclusive algumas ações livres, como conjurar uma magia acelerada) causa 1 ponto de dano depois de concluída. Se chegar a -10 pontos de vida, você morre.' || char(10) || 'Normal: Um personagem sem este talento com entre -1 e -9 pontos de vida fica inconsciente e morrendo.'
 WHERE ID = 165 AND TALENTO = 'Duro de Matar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Car 25, capacidade de expulsar mortos-vivos, capacidade de conjurar Dissipar o Mal.' || char(10) || 'Benefício: Todo morto-vivo que chegar a até 4,5 m do personagem é afetado automaticamente como se ele o tivesse expulsado. Isso não gasta tentativa de expulsão nem exige rolar o dano de expulsão (afeta automaticamente todos os mortos-vivos numa explosão de 4,5 m), mas só expulsa mortos-vivos com Dados de Vida iguais ou menores que o nível efetivo de clérigo dele menos 10 (e destrói automaticamente os que tiverem Dados de Vida iguais ou menores que o nível efetivo de clérigo menos 20). Como na expulsão normal, não afeta mortos-vivos com cobertura total em relação a ele.'
 WHERE ID = 166 AND TALENTO = 'Aura de Energia Positiva';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Seu psicocristal pode manifestar um poder.' || char(10) || 'Pré-requisitos: Nível de personagem 21, Inteligência 25 ou Carisma 25 (conforme a habilidade-chave de manifestação).' || char(10) || 'Benefício: Escolha um poder conhecido de 8º nível ou menor. Seu psicocristal pode manifestá-lo uma vez por dia com o seu nível de manifestante (ele recebe os pontos de poder suficientes para uma manifestação). Não é possível dar ao psicocristal um poder com custo em pontos de experiência.' || char(10) || 'Especial: Pode ser escolhido várias vezes; a cada vez, o psicocristal aprende um poder novo (e recebe pontos de poder para manifestá-lo uma vez).' || char(10) || 'Todos os pontos de poder que o psicocristal recebe deste talento vão para a reserva dele e podem ser usados nos poderes que ele conhece, como você quiser.'
 WHERE ID = 172 AND TALENTO = 'Poder do Psicocristal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 13, Ataque Desarmado Aprimorado.' || char(10) || 'Benefício: Você não provoca ataque de oportunidade ao fazer o ataque de toque para começar uma manobra de agarrar. Também recebe +4 em todos os testes de agarrar, tenha ou não começado a manobra.' || char(10) || 'Normal: Sem este talento, você provoca ataque de oportunidade ao fazer o ataque de toque para agarrar.' || char(10) || 'Especial: Um guerreiro pode escolher Agarrar Aprimorado como um dos seus talentos adicionais de guerreiro.' || char(10) || 'Um monge pode escolher Agarrar Aprimorado como talento adicional no 1º nível, mesmo sem os pré-requisitos.'
 WHERE ID = 173 AND TALENTO = 'Agarrar Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Reflexos de Combate, Atuação 30 graduações, característica de classe música de bardo.' || char(10) || 'Benefício: O personagem pode começar uma contramúsica a qualquer momento, mesmo fora do seu turno (como um mago que preparou uma contramágica), sem precisar preparar a ação. Não pode usar a Contramúsica Reativa enquanto usa outra habilidade de música de bardo (mas pode interromper a outra para começar a Contramúsica Reativa).' || char(10) || 'Normal: Sem este talento, a contramúsica só pode ser usada no próprio turno.'
 WHERE ID = 176 AND TALENTO = 'Contramúsica Reativa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Escolha um tipo de arma para a qual você já tenha o talento Foco em Arma. Também pode escolher ataque desarmado ou agarrar. Você causa dano extra com essa arma.' || char(10) || 'Pré-requisitos: Usar a arma escolhida, Foco em Arma com a arma escolhida, 4º nível de guerreiro.' || char(10) || 'Benefício: Você recebe +2 em todas as jogadas de dano com a arma escolhida.' || char(10) || 'Especial: Pode ser escolhido várias vezes, sem acumular; a cada vez se aplica a um novo tipo de arma.' || char(10) || 'Um guerreiro pode escolher Especialização em Arma como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 178 AND TALENTO = 'Especialização em Arma';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Foco em Arma Épico (ataque desarmado), Foco em Arma (ataque desarmado), Concentração 25 graduações, golpe ki (adamante).' || char(10) || 'Benefício: Ao usar um ataque desarmado para quebrar um objeto com força súbita (em vez de causar dano normal), o personagem faz um teste de Concentração em vez de um teste de Força; a CD para quebrar continua a mesma. Usar o Golpe Despedaçador é uma ação de rodada completa que provoca ataques de oportunidade. Não serve para escapar de amarras (a menos que esteja preso de um jeito que permita golpeá-las).'
 WHERE ID = 183 AND TALENTO = 'Golpe Despedaçador';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Identificar Magia 24 graduações, nível de conjurador 12.' || char(10) || 'Benefício: Escolha uma habilidade similar a magia que o personagem conheça ou uma magia que ele possa conjurar. Ele fica sintonizado com ela: se outro conjurador a até 90 m usar essa magia, o personagem recebe na hora o efeito dela, como se tivesse sido usada nele pelo mesmo conjurador. É preciso ter linha de efeito direta até o conjurador (mas não é preciso saber que ele está ali, e o personagem pode estar desprevenido). Duração, efeito e outros detalhes seguem o nível do conjurador original.' || char(10) || 'Especial: Pode ser escolhido várias vezes, sem acumular; a cada vez se aplica a uma magia ou habilidade similar a magia diferente.'
 WHERE ID = 190 AND TALENTO = 'Magia Clandestina';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Este talento permite a um conjurador obter um novo familiar de uma lista fora do padrão, mas só quando ele poderia normalmente obter um novo familiar.' || char(10) || 'Pré-requisitos: Capacidade de obter um novo familiar, tendência compatível, nível suficiente (veja abaixo).' || char(10) || 'Benefício: Ao escolher um familiar, as criaturas abaixo também ficam disponíveis. O conjurador pode escolher um familiar com tendência a até um passo da sua em cada eixo (ordem-caos, bem-mal).' || char(10) || 'Familiar | Tendência | Nível de conjurador arcano' || char(10) || 'Lagarto elétrico | Neutro | 5º' || char(10) || 'Estirge | Neutro | 5º' || char(10) || 'Formian operário | Leal e neutro | 7º' || char(10) || 'Diabrete | Leal e mau | 7º' || char(10) || 'Pseudodragão | Neutro e bom | 7º' || char(10) || 'Quasit | Caótico e mau | 7º' || char(10) || 'Os familiares aprimorados seguem as regras dos familiares normais, com duas exceções: se o tipo da criatura não for animal, ele não muda; e eles não ganham a capacidade de falar com outras criaturas da sua espécie (embora muitos já consigam se comunicar).' || char(10) || 'A tabela mostra só alguns familiares aprimorados possíveis: quase qualquer criatura de tamanho e poder parecidos serve. A tendência do mestre também não é a única forma de classificá-los; eles podem ser dados pelo tipo ou subtipo do mestre, por exemplo:' || char(10) || 'Familiar | Tipo/subtipo | Nível de conjurador arcano' || char(10) || 'Falcão celestial (1) | Bem | 3º' || char(10) || 'Víbora Miúda abissal (2) | Mal | 3º' || char(10) || 'Elemental do ar Pequeno | Ar | 5º' || char(10) || 'Elemental da terra Pequeno | Terra | 5º' || char(10) || 'Elemental do fogo Pequeno | Fogo | 5º' || char(10) || 'Lagarto elétrico | Eletricidade | 5º' || char(10) || 'Elemental da água Pequeno | Água | 5º' || char(10) || 'Homúnculo (3) | Morto-vivo | 7º' || char(10) || 'Mefite do gelo | Frio | 7º' || char(10) || '(1) Ou outro animal celestial da lista normal de familiares. (2) Ou outro animal abissal da lista normal de familiares. (3) O mestre precisa primeiro criar o homúnculo, substituindo o sangue por icor ou outra parte do seu corpo, se preciso.'
 WHERE ID = 194 AND TALENTO = 'Familiar Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Identificar Magia 15 graduações.' || char(10) || 'Benefício: Escolha uma magia conhecida ou uma habilidade similar a magia do personagem. Sempre que ela fosse terminar por um efeito de dissipar, fica apenas suprimida por 1d4 rodadas. A magia ainda termina quando a duração acaba, mas as rodadas suprimidas não contam na duração. O personagem pode encerrar normalmente a própria magia (se puder ser dispensada) ou dissipar a própria magia tenaz.' || char(10) || 'Especial: Pode ser escolhido várias vezes; a cada vez se aplica a uma magia ou habilidade similar a magia diferente.'
 WHERE ID = 201 AND TALENTO = 'Magia Tenaz';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 21, bônus base de ataque +11, Tiro Certeiro, Tiro Preciso, Tiro Preciso Aprimorado, Observar 20 graduações.' || char(10) || 'Benefício: Os ataques à distância do personagem ignoram a chance de falha concedida pela camuflagem total. Ele precisa mirar no quadrado certo para aproveitar o talento.' || char(10) || 'Normal: Sem este talento, um ataque à distância contra um alvo com camuflagem total tem 50% de chance de falha.' || char(10) || 'Especial: Um personagem com pelo menos 11 níveis de ranger pode escolher este talento mesmo sem os pré-requisitos, mas só o usa com armadura leve ou nenhuma.'
 WHERE ID = 205 AND TALENTO = 'Precisão Sobrenatural';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Car 25, Domínio dos Mortos-Vivos, capacidade de fascinar ou comandar mortos-vivos.' || char(10) || 'Benefício: O personagem pode usar uma tentativa de fascinar ou comandar mortos-vivos para animar cadáveres ao alcance dela. Anima um total de DV de mortos-vivos igual ao número de mortos-vivos que comandaria com o resultado (mas não mais que os cadáveres disponíveis ao alcance), e nunca mais do que o máximo que pode comandar (contando os que já comanda). Esses mortos-vivos ficam automaticamente sob seu comando, dentro do limite normal. Cadáveres frescos viram zumbis; os outros, esqueletos.'
 WHERE ID = 214 AND TALENTO = 'Zona de Animação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Ao vestir um tipo de armadura com que tenha proficiência, a penalidade de armadura só se aplica aos testes de Equilíbrio, Escalar, Arte da Fuga, Esconder-se, Saltar, Furtividade, Prestidigitação e Acrobacia.' || char(10) || 'Normal: Quem veste uma armadura sem proficiência aplica a penalidade de armadura às jogadas de ataque e a todos os testes de perícias que envolvam movimento, inclusive Cavalgar.' || char(10) || 'Especial: Todos os personagens, exceto magos, feiticeiros e monges, recebem Usar Armadura (Leve) automaticamente como talento adicional, sem precisar escolhê-lo.'
 WHERE ID = 221 AND TALENTO = 'Usar Armadura (Leve)';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Corpo a corpo, sempre que errar por causa de camuflagem, você pode rolar de novo uma vez a porcentagem da chance de falha para ver se acertou.' || char(10) || 'Um atacante invisível não recebe vantagens para acertá-lo corpo a corpo: você não perde o bônus de Destreza na Classe de Armadura, e ele não recebe o bônus normal de +2 por estar invisível. Os bônus do atacante invisível continuam valendo para ataques à distância.' || char(10) || 'Você sofre só metade da penalidade normal no deslocamento por não enxergar: escuridão e pouca visibilidade reduzem seu deslocamento a três quartos do normal, em vez da metade.' || char(10) || 'Normal: Valem os modificadores normais para atacantes invisíveis, você perde o bônus de Destreza na CA e sofre a redução de deslocamento por escuridão e pouca visibilidade.' || char(10) || 'Especial: Lutar às Cegas não ajuda contra um personagem sob efeito da magia Piscar.' || char(10) || 'Um guerreiro pode escolher Lutar às Cegas como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 224 AND TALENTO = 'Lutar às Cegas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Nível de conjurador 3.' || char(10) || 'Benefício: Você pode criar uma poção de qualquer magia de 3º nível ou menor que conheça e que tenha como alvo uma ou mais criaturas. Preparar uma poção leva um dia. Ao criá-la, você define o nível de conjurador, que precisa bastar para conjurar a magia e não pode passar do seu nível. O preço base de uma poção é o nível da magia × o nível de conjurador × 50 PO. Para prepará-la, você gasta 1/25 desse preço base em XP e matérias-primas no valor da metade desse preço.' || char(10) || 'Ao criar a poção, você faz as escolhas que faria ao conjurar a magia. Quem bebe a poção é o alvo da magia.' || char(10) || 'Uma poção de magia com componente material caro ou custo em XP tem um custo correspondente: além dos custos do preço base, você precisa gastar o componente material ou pagar o XP ao criá-la.'
 WHERE ID = 225 AND TALENTO = 'Preparar Poção';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Int 13.' || char(10) || 'Benefício: Ao usar a ação de ataque ou de ataque total corpo a corpo, você pode sofrer até -5 de penalidade na jogada de ataque e somar o mesmo número (+5 ou menos) como bônus de esquiva na Classe de Armadura. Esse número não pode exceder seu bônus base de ataque. As mudanças valem até a sua próxima ação.' || char(10) || 'Normal: Sem este talento, um personagem pode lutar na defensiva ao usar a ação de ataque ou de ataque total, sofrendo -4 nas jogadas de ataque para receber +2 de bônus de esquiva na CA.' || char(10) || 'Especial: Um guerreiro pode escolher Especialização em Combate como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 228 AND TALENTO = 'Especialização em Combate';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Nível de conjurador 5.' || char(10) || 'Benefício: Você pode criar qualquer arma, armadura ou escudo mágico cujos pré-requisitos cumpra. Aprimorar uma arma, armadura ou escudo leva um dia a cada 1.000 PO do preço das propriedades mágicas. Para isso, você gasta 1/25 do preço total das propriedades em XP e matérias-primas no valor da metade desse preço.' || char(10) || 'A arma, armadura ou escudo precisa ser uma obra-prima fornecida por você; o custo dela não entra no custo acima.' || char(10) || 'Você também pode consertar uma arma, armadura ou escudo mágico quebrado que seria capaz de criar, gastando metade do XP, das matérias-primas e do tempo necessários para criá-lo.'
 WHERE ID = 230 AND TALENTO = 'Criar Armas e Armaduras Mágicas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Nível de conjurador 5.' || char(10) || 'Benefício: Você pode criar uma varinha de qualquer magia de 4º nível ou menor que conheça. Criar uma varinha leva um dia a cada 1.000 PO do preço base, que é o nível de conjurador × o nível da magia × 750 PO. Para criá-la, você gasta 1/25 desse preço base em XP e matérias-primas no valor da metade desse preço. Uma varinha nova tem 50 cargas.' || char(10) || 'Uma varinha de magia com componente material caro ou custo em XP tem um custo correspondente: além do custo do preço base, você precisa gastar cinquenta vezes o componente material ou pagar cinquenta vezes o custo em XP.'
 WHERE ID = 233 AND TALENTO = 'Criar Varinha';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Nível de conjurador 3.' || char(10) || 'Benefício: Você pode criar qualquer item maravilhoso cujos pré-requisitos cumpra. Encantar um item maravilhoso leva um dia a cada 1.000 PO do preço. Para isso, você gasta 1/25 do preço do item em XP e matérias-primas no valor da metade desse preço.' || char(10) || 'Você também pode consertar um item maravilhoso quebrado que seria capaz de criar, gastando metade do XP, das matérias-primas e do tempo necessários para criá-lo.' || char(10) || 'Alguns itens maravilhosos têm custos extras em componentes materiais ou XP, como indicado nas descrições; eles se somam aos custos do preço base e precisam ser pagos para criar ou consertar o item.'
 WHERE ID = 234 AND TALENTO = 'Criar Item Maravilhoso';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você recebe +4 nos seguintes testes: Natação para resistir a dano não letal, Constituição para continuar correndo, Constituição para evitar dano não letal de marcha forçada, Constituição para prender a respiração, Constituição para evitar dano não letal de fome ou sede, Fortitude para evitar dano não letal de ambientes quentes ou frios e Fortitude para resistir ao dano de sufocamento. Além disso, você pode dormir de armadura leve ou média sem ficar fatigado.' || char(10) || 'Normal: Quem dorme de armadura média ou mais pesada sem este talento fica automaticamente fatigado no dia seguinte.' || char(10) || 'Especial: Um ranger recebe Tolerância automaticamente como talento adicional no 3º nível, sem precisar escolhê-lo.'
 WHERE ID = 241 AND TALENTO = 'Tolerância';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você aproveita melhor o gasto do seu foco psiônico.' || char(10) || 'Pré-requisitos: Nível de personagem 21, capacidade de manifestar poderes do nível máximo normal em pelo menos uma classe psiônica.' || char(10) || 'Benefício: Ao gastar o foco psiônico, você pode usar ao mesmo tempo dois talentos que exigem gastar o foco psiônico, em vez de um só. Os talentos precisam poder ser combinados. Você ainda paga os pontos de poder exigidos por cada talento metapsiônico e não pode passar do limite de pontos de poder do seu nível de manifestante.' || char(10) || 'Especial: Pode ser escolhido várias vezes; a cada vez, você pode usar ao mesmo tempo mais um talento que exige gastar o foco psiônico.'
 WHERE ID = 242 AND TALENTO = 'Foco Psiônico Épico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Escolha um tipo de arma exótica. Você sabe usar esse tipo de arma em combate.' || char(10) || 'Pré-requisito: Bônus base de ataque +1 (e For 13 para a espada bastarda ou o machado de guerra anão).' || char(10) || 'Benefício: Você faz as jogadas de ataque com a arma normalmente.' || char(10) || 'Normal: Quem usa uma arma sem proficiência sofre -4 nas jogadas de ataque.' || char(10) || 'Especial: Pode ser escolhido várias vezes; a cada vez se aplica a um novo tipo de arma exótica. A proficiência com a espada bastarda ou o machado de guerra anão exige também For 13.' || char(10) || 'Um guerreiro pode escolher Usar Arma Exótica como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 244 AND TALENTO = 'Usar Arma Exótica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Capacidade de expulsar ou fascinar criaturas.' || char(10) || 'Benefício: Cada vez que escolhe este talento, você pode expulsar ou fascinar criaturas quatro vezes a mais por dia.' || char(10) || 'Se puder expulsar ou fascinar mais de um tipo de criatura, cada uma dessas habilidades ganha quatro usos diários a mais.' || char(10) || 'Normal: Sem este talento, um personagem costuma expulsar ou fascinar mortos-vivos (ou outras criaturas) 3 + mod. de Carisma vezes por dia.' || char(10) || 'Especial: Pode ser escolhido várias vezes, e os efeitos se acumulam: a cada vez, cada habilidade de expulsar ou fascinar ganha quatro usos diários a mais.'
 WHERE ID = 246 AND TALENTO = 'Expulsão Adicional';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Nível de conjurador 12.' || char(10) || 'Benefício: Você pode criar qualquer anel cujos pré-requisitos cumpra. Forjar um anel leva um dia a cada 1.000 PO do preço base. Para isso, você gasta 1/25 do preço base em XP e matérias-primas no valor da metade desse preço.' || char(10) || 'Você também pode consertar um anel quebrado que seria capaz de criar, gastando metade do XP, das matérias-primas e do tempo necessários para forjá-lo.' || char(10) || 'Alguns anéis mágicos têm custos extras em componentes materiais ou XP, como indicado nas descrições; é preciso pagá-los para forjar o anel ou consertá-lo.'
 WHERE ID = 248 AND TALENTO = 'Forjar Anel';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Escolha um tipo de arma para a qual você já tenha Foco em Arma. Também pode escolher ataque desarmado ou agarrar.' || char(10) || 'Pré-requisitos: Usar a arma escolhida, Foco em Arma com a arma escolhida, 8º nível de guerreiro.' || char(10) || 'Benefício: Você recebe +1 em todas as jogadas de ataque com a arma escolhida. Esse bônus se acumula com outros bônus nas jogadas de ataque, inclusive o de Foco em Arma.' || char(10) || 'Especial: Pode ser escolhido várias vezes, sem acumular; a cada vez se aplica a um novo tipo de arma.' || char(10) || 'Um guerreiro precisa de Foco em Arma Maior com uma arma para escolher Especialização em Arma Maior com ela.' || char(10) || 'Um guerreiro pode escolher Foco em Arma Maior como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 259 AND TALENTO = 'Foco em Arma Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Escolha um tipo de arma para a qual você já tenha Especialização em Arma. Também pode escolher ataque desarmado ou agarrar.' || char(10) || 'Pré-requisitos: Usar a arma escolhida, Foco em Arma Maior, Foco em Arma e Especialização em Arma com a arma escolhida, 12º nível de guerreiro.' || char(10) || 'Benefício: Você recebe +2 em todas as jogadas de dano com a arma escolhida. Esse bônus se acumula com outros bônus nas jogadas de dano, inclusive o de Especialização em Arma.' || char(10) || 'Especial: Pode ser escolhido várias vezes, sem acumular; a cada vez se aplica a um novo tipo de arma.' || char(10) || 'Um guerreiro pode escolher Especialização em Arma Maior como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 260 AND TALENTO = 'Especialização em Arma Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 19, Tiro Certeiro, Tiro Preciso, bônus base de ataque +11.' || char(10) || 'Benefício: Seus ataques à distância ignoram o bônus na CA de qualquer cobertura menor que a total e a chance de falha de qualquer camuflagem menor que a total. Cobertura total e camuflagem total dão os benefícios normais contra seus ataques à distância.' || char(10) || 'Além disso, ao disparar ou arremessar contra um oponente que está agarrando, você acerta automaticamente o oponente escolhido.' || char(10) || 'Normal: Valem as regras normais de cobertura e camuflagem. Sem este talento, quem ataca à distância um alvo numa luta agarrada precisa sortear qual dos combatentes é atingido.' || char(10) || 'Especial: Um guerreiro pode escolher Tiro Preciso Aprimorado como um dos seus talentos adicionais de guerreiro.' || char(10) || 'Um ranger de 11º nível que escolheu o estilo de combate arqueria é tratado como tendo este talento, mesmo sem os pré-requisitos, mas só com armadura leve ou nenhuma.'
 WHERE ID = 266 AND TALENTO = 'Tiro Preciso Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você é considerado armado mesmo desarmado: não provoca ataques de oportunidade de oponentes armados ao atacá-los desarmado. Você ainda recebe um ataque de oportunidade contra quem o ataca desarmado.' || char(10) || 'Além disso, seus ataques desarmados podem causar dano letal ou não letal, à sua escolha.' || char(10) || 'Normal: Sem este talento, você é considerado desarmado ao atacar desarmado e só causa dano não letal.' || char(10) || 'Especial: Um monge recebe Ataque Desarmado Aprimorado automaticamente como talento adicional no 1º nível, sem precisar escolhê-lo.' || char(10) || 'Um guerreiro pode escolher Ataque Desarmado Aprimorado como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 269 AND TALENTO = 'Ataque Desarmado Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Nível de personagem 6.' || char(10) || 'Benefício: Este talento permite atrair companheiros leais e seguidores dedicados, subordinados que ajudam o personagem. Veja na tabela abaixo que parceiro e quantos seguidores ele pode recrutar.' || char(10) || 'Modificadores de Liderança: vários fatores alteram o valor de Liderança em relação ao valor base (nível do personagem + mod. de Carisma). A reputação do personagem (do ponto de vista de quem ele quer atrair) aumenta ou diminui o valor:' || char(10) || 'Reputação do líder | Modificador' || char(10) || 'Grande renome | +2' || char(10) || 'Justiça e generosidade | +1' || char(10) || 'Poder especial | +1' || char(10) || 'Fracasso | -1' || char(10) || 'Distanciamento | -1' || char(10) || 'Crueldade | -2' || char(10) || 'Outros modificadores ao tentar atrair um parceiro:' || char(10) || 'O líder... | Modificador' || char(10) || 'Tem um familiar, montaria especial ou companheiro animal | -2' || char(10) || 'Recruta um parceiro de tendência diferente | -1' || char(10) || 'Causou a morte de um parceiro | -2 (cumulativo por parceiro morto)' || char(10) || 'Os seguidores têm outras prioridades; ao atrair um novo seguidor, use os modificadores que se aplicarem:' || char(10) || 'O líder... | Modificador' || char(10) || 'Tem uma fortaleza, base de operações, sede de guilda ou algo assim | +2' || char(10) || 'Muda muito de lugar | -1' || char(10) || 'Causou a morte de outros seguidores | -1' || char(10) || 'Valor de Liderança | Nível do parceiro | Seguidores de 1º nível | 2º | 3º | 4º | 5º | 6º' || char(10) || '1 ou menos | - | - | - | - | - | - | -' || char(10) || '2 | 1º | - | - | - | - | - | -' || char(10) || '3 | 2º | - | - | - | - | - | -' || char(10) || '4 | 3º | - | - | - | - | - | -' || char(10) || '5 | 3º | - | - | - | - | - | -' || char(10) || '6 | 4º | - | - | - | - | - | -' || char(10) || '7 | 5º | - | - | - | - | - | -' || char(10) || '8 | 5º | - | - | - | - | - | -' || char(10) || '9 | 6º | - | - | - | - | - | -' || char(10) || '10 | 7º | 5 | - | - | - | - | -' || char(10) || '11 | 7º | 6 | - | - | - | - | -' || char(10) || '12 | 8º | 8 | - | - | - | - | -' || char(10) || '13 | 9º | 10 | 1 | - | - | - | -' || char(10) || '14 | 10º | 15 | 1 | - | - | - | -' || char(10) || '15 | 10º | 20 | 2 | 1 | - | - | -' || char(10) || '16 | 11º | 25 | 2 | 1 | - | - | -' || char(10) || '17 | 12º | 30 | 3 | 1 | 1 | - | -' || char(10) || '18 | 12º | 35 | 3 | 1 | 1 | - | -' || char(10) || '19 | 13º | 40 | 4 | 2 | 1 | 1 | -' || char(10) || '20 | 14º | 50 | 5 | 3 | 2 | 1 | -' || char(10) || '21 | 15º | 60 | 6 | 3 | 2 | 1 | 1' || char(10) || '22 | 15º | 75 | 7 | 4 | 2 | 2 | 1' || char(10) || '23 | 16º | 90 | 9 | 5 | 3 | 2 | 1' || char(10) || '24 | 17º | 110 | 11 | 6 | 3 | 2 | 1' || char(10) || '25 ou mais | 17º | 135 | 13 | 7 | 4 | 2 | 2' || char(10) || 'Valor de Liderança: o valor base é o nível do personagem mais o modificador de Carisma. A tabela prevê valores muito baixos por causa de modificadores de Carisma negativos, mas o personagem ainda precisa ser de 6º nível ou mais para ter o talento. Fatores externos podem alterá-lo, como descrito acima.' || char(10) || 'Nível do parceiro: o personagem atrai um parceiro de até esse nível, mas sempre pelo menos dois níveis abaixo do seu. O parceiro deve ter equipamento adequado ao nível. O personagem pode tentar atrair um parceiro de raça, classe e tendência específicas; a tendência do parceiro não pode ser oposta à do líder em nenhum dos eixos (ordem-caos, bem-mal), e o líder sofre penalidade se recrutar alguém de tendência diferente da sua.' || char(10) || 'Parceiros ganham XP assim: não contam como membros do grupo na divisão do XP; divida o nível do parceiro pelo nível do personagem com quem está associado, multiplique pelo XP total recebido por esse personagem e some o resultado ao XP do parceiro. Se o parceiro juntar XP suficiente para chegar a um nível abaixo do nível do personagem associado, não sobe: o novo total fica 1 ponto abaixo do necessário.' || char(10) || 'Seguidores por nível: o personagem lidera até o número indicado de personagens de cada nível. Seguidores são parecidos com parceiros, mas costumam ser PdMs de nível baixo, cinco ou mais níveis abaixo de quem seguem, e raramente são eficazes em combate. Não ganham experiência nem níveis; quando o personagem com Liderança sobe de nível, consulta-se a tabela para ver se ele atraiu mais seguidores, alguns talvez de nível maior.'
 WHERE ID = 272 AND TALENTO = 'Liderança';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Escolha um tipo de arma comum. Você sabe usar esse tipo de arma em combate.' || char(10) || 'Benefício: Você faz as jogadas de ataque com a arma escolhida normalmente.' || char(10) || 'Normal: Quem usa uma arma sem proficiência sofre -4 nas jogadas de ataque.' || char(10) || 'Especial: Bárbaros, guerreiros, paladinos e rangers sabem usar todas as armas comuns e não precisam escolher este talento.' || char(10) || 'Pode ser escolhido várias vezes; a cada vez se aplica a um novo tipo de arma.' || char(10) || 'Um clérigo que escolhe o domínio da Guerra recebe automaticamente Usar Arma Comum com a arma predileta da sua divindade como talento adicional, se for uma arma comum.'
 WHERE ID = 277 AND TALENTO = 'Usar Arma Comum';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Estender Magia.' || char(10) || 'Benefício: Uma magia persistente dura 24 horas. Ela precisa ter alcance pessoal ou fixo. Magias de duração instantânea e magias cujos efeitos são descarregados não podem ser afetadas. Você não precisa se concentrar em magias como Detectar Magia ou Detectar Pensamentos para perceber a simples presença ou ausência do que elas detectam, mas precisa se concentrar para obter as informações adicionais, como de costume; concentrar-se nelas é uma ação padrão que não provoca ataque de oportunidade. Uma magia persistente usa um espaço de magia seis níveis acima do nível real da magia.'
 WHERE ID = 281 AND TALENTO = 'Magia Persistente';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Bônus base de ataque +1.' || char(10) || 'Benefício: Você saca uma arma como ação livre, em vez de ação de movimento, e saca uma arma escondida (veja a perícia Prestidigitação) como ação de movimento.' || char(10) || 'Com este talento, você pode arremessar armas com o número total normal de ataques (como quem usa um arco).' || char(10) || 'Normal: Sem este talento, você saca uma arma como ação de movimento, ou (com bônus base de ataque +1 ou mais) como ação livre durante um deslocamento; e saca uma arma escondida como ação padrão.' || char(10) || 'Especial: Um guerreiro pode escolher Sacar Rápido como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 291 AND TALENTO = 'Sacar Rápido';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Escolha um tipo de besta (de mão, leve ou pesada).' || char(10) || 'Pré-requisito: Usar a besta escolhida.' || char(10) || 'Benefício: Recarregar a besta escolhida passa a ser uma ação livre (besta de mão ou leve) ou uma ação de movimento (besta pesada). Recarregar ainda provoca ataque de oportunidade.' || char(10) || 'Com este talento para a besta de mão ou leve, você pode dispará-la numa ação de ataque total tantas vezes quanto atacaria com um arco.' || char(10) || 'Normal: Sem este talento, recarregar uma besta de mão ou leve exige uma ação de movimento, e uma besta pesada, uma ação de rodada completa.' || char(10) || 'Especial: Pode ser escolhido várias vezes; a cada vez se aplica a um novo tipo de besta.' || char(10) || 'Um guerreiro pode escolher Recarga Rápida como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 294 AND TALENTO = 'Recarga Rápida';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Ao correr, você se move cinco vezes o seu deslocamento (com armadura média, leve ou nenhuma e carga no máximo média) ou quatro vezes (com armadura pesada ou carga pesada). Num salto com corrida (veja a perícia Saltar), recebe +4 no teste de Saltar. Enquanto corre, mantém o bônus de Destreza na CA.' || char(10) || 'Normal: Você se move quatro vezes o deslocamento ao correr (com armadura média, leve ou nenhuma e carga no máximo média) ou três vezes (com armadura pesada ou carga pesada), e perde o bônus de Destreza na CA.'
 WHERE ID = 296 AND TALENTO = 'Corrida';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Nível de conjurador 1.' || char(10) || 'Benefício: Você pode criar um pergaminho de qualquer magia que conheça. Escrever um pergaminho leva um dia a cada 1.000 PO do preço base, que é o nível da magia × o nível de conjurador × 25 PO. Para escrevê-lo, você gasta 1/25 desse preço base em XP e matérias-primas no valor da metade desse preço.' || char(10) || 'Um pergaminho de magia com componente material caro ou custo em XP tem um custo correspondente: além dos custos do preço base, você precisa gastar o componente material ou pagar o XP ao escrevê-lo.'
 WHERE ID = 297 AND TALENTO = 'Escrever Pergaminho';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 13, Esquiva, Mobilidade, bônus base de ataque +4.' || char(10) || 'Benefício: Ao usar a ação de ataque com uma arma corpo a corpo, você pode se mover antes e depois do ataque, desde que a distância total não passe do seu deslocamento. Esse movimento não provoca ataque de oportunidade do defensor que você atacou, embora possa provocar de outras criaturas. Não é possível usar este talento com armadura pesada.' || char(10) || 'Você precisa se mover pelo menos 1,5 m antes e depois do ataque para ter o benefício do Ataque em Movimento.' || char(10) || 'Especial: Um guerreiro pode escolher Ataque em Movimento como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 311 AND TALENTO = 'Ataque em Movimento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Encontrar rastros ou segui-los por 1,5 km exige um teste de Sobrevivência bem-sucedido, e outro a cada vez que os rastros ficam difíceis de seguir.' || char(10) || 'Você se move com metade do deslocamento normal (ou com o deslocamento normal e -5 no teste, ou até o dobro do deslocamento com -20 no teste). A CD depende do solo e das condições, conforme a tabela:' || char(10) || 'Solo | CD de Sobrevivência' || char(10) || 'Muito macio | 5' || char(10) || 'Macio | 10' || char(10) || 'Firme | 15' || char(10) || 'Duro | 20' || char(10) || 'Solo muito macio: qualquer superfície (neve fresca, poeira grossa, lama molhada) que guarda pegadas fundas e nítidas.' || char(10) || 'Solo macio: superfície que cede à pressão, mas mais firme que lama molhada ou neve fresca, onde a criatura deixa pegadas frequentes, porém rasas.' || char(10) || 'Solo firme: a maioria das superfícies ao ar livre (gramados, campos, bosques) ou superfícies internas muito macias ou sujas (tapetes grossos, pisos muito sujos ou empoeirados). A criatura deixa alguns vestígios (galhos quebrados, tufos de pelo), mas só pegadas ocasionais ou parciais.' || char(10) || 'Solo duro: superfície que não guarda pegadas, como rocha nua ou piso interno. A maioria dos leitos de riacho entra aqui, pois as pegadas são apagadas ou levadas pela água. A criatura deixa só vestígios (marcas de arrasto, pedrinhas deslocadas).' || char(10) || 'Modificadores da CD de Sobrevivência:' || char(10) || 'Cada três criaturas no grupo rastreado | -1' || char(10) || 'Tamanho da maior criatura rastreada: Mínimo +8, Diminuto +4, Miúdo +2, Pequeno +1, Médio +0, Grande -1, Enorme -2, Imenso -4, Colossal -8' || char(10) || 'Cada 24 horas desde que a trilha foi feita | +1' || char(10) || 'Cada hora de chuva desde que a trilha foi feita | +1' || char(10) || 'Neve fresca cobrindo a trilha | +10' || char(10) || 'Pouca visibilidade (só o maior): noite nublada ou sem lua +6, luar +3, neblina ou chuva +3' || char(10) || 'O grupo rastreado esconde a trilha (e se move com metade do deslocamento) | +5' || char(10) || 'Se falhar no teste de Sobrevivência, você pode tentar de novo depois de 1 hora (ao ar livre) ou 10 minutos (em ambientes fechados) de busca.' || char(10) || 'Normal: Sem este talento, você pode usar Sobrevivência para encontrar rastros, mas só consegue segui-los se a CD for 10 ou menos. Também pode usar Procurar para achar uma pegada ou sinal semelhante, com as CDs acima, mas não para seguir rastros, mesmo que outra pessoa já os tenha achado.' || char(10) || 'Especial: Um ranger tem Rastrear automaticamente como talento adicional, sem precisar escolhê-lo.' || char(10) || 'Este talento não permite encontrar nem seguir os rastros de quem está sob efeito da magia Passos sem Pegadas.'
 WHERE ID = 316 AND TALENTO = 'Rastrear';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Escolha um tipo de arma. Também pode escolher ataque desarmado ou agarrar (ou raio, se for conjurador).' || char(10) || 'Pré-requisitos: Usar a arma escolhida, bônus base de ataque +1.' || char(10) || 'Benefício: Você recebe +1 em todas as jogadas de ataque com a arma escolhida.' || char(10) || 'Especial: Pode ser escolhido várias vezes, sem acumular; a cada vez se aplica a um novo tipo de arma.' || char(10) || 'Um guerreiro pode escolher Foco em Arma como um dos seus talentos adicionais de guerreiro; ele precisa de Foco em Arma com uma arma para escolher Especialização em Arma com ela.'
 WHERE ID = 319 AND TALENTO = 'Foco em Arma';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: For 25, Ataque Poderoso, Encontrão Aprimorado, tamanho Grande ou maior.' || char(10) || 'Benefício: Como ação padrão, a criatura pode subtrair 4 da jogada de ataque corpo a corpo para desferir um golpe devastador. Se acertar um oponente corpóreo menor que ela, o oponente precisa passar num teste de resistência de Reflexos (CD igual ao dano causado) ou é arremessado 3 m na direção escolhida pela atacante e cai caído. O empurrão é em linha reta, e o oponente não pode terminar mais perto da atacante do que o quadrado onde começou. Se um obstáculo interromper o movimento, o oponente e o obstáculo sofrem 1d6 de dano cada, e o oponente para no espaço ao lado do obstáculo.'
 WHERE ID = 323 AND TALENTO = 'Golpe Devastador';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Criar Armas e Armaduras Mágicas, Criar Item Maravilhoso.' || char(10) || 'Benefício: Uma criatura com este talento pode criar qualquer constructo cujos pré-requisitos cumpra. Encantar um constructo leva um dia a cada 1.000 PO do preço de mercado; o conjurador gasta 1/25 desse preço em XP e matérias-primas no valor da metade desse preço (veja a descrição de cada constructo).' || char(10) || 'Ela também pode reparar constructos danificados: num dia de trabalho, repara até 20 pontos de dano, gastando 50 PO por ponto reparado.' || char(10) || 'Um constructo recém-criado tem os pontos de vida médios dos seus Dados de Vida.'
 WHERE ID = 324 AND TALENTO = 'Criar Constructo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Habilidade similar a magia com nível de conjurador 6 ou mais.' || char(10) || 'Benefício: Escolha uma das habilidades similares a magia da criatura, com as restrições abaixo. Ela pode usar essa habilidade potencializada três vezes por dia (ou menos, se a habilidade normalmente só puder ser usada uma ou duas vezes por dia).' || char(10) || 'Numa habilidade potencializada, todos os efeitos numéricos variáveis aumentam em metade. Testes de resistência e jogadas resistidas não são afetados, nem habilidades sem variáveis aleatórias.' || char(10) || 'Só pode ser escolhida uma habilidade que imite uma magia de nível igual ou menor que metade do nível de conjurador da criatura (arredondado para baixo) -2. Veja a tabela em Acelerar Habilidade Similar a Magia.' || char(10) || 'Especial: Pode ser escolhido várias vezes; a cada vez se aplica a outra habilidade similar a magia da criatura.'
 WHERE ID = 325 AND TALENTO = 'Potencializar Habilidade Similar a Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Deslocamento de voo.' || char(10) || 'Benefício: Em voo, a criatura pode parar o movimento para a frente e pairar no lugar como ação de movimento. Depois pode voar em qualquer direção, inclusive para baixo ou para cima, com metade do deslocamento, qualquer que seja sua manobrabilidade.' || char(10) || 'Se começar o turno pairando, pode continuar pairando e fazer uma ação de rodada completa. Pairando, não pode fazer ataques com as asas, mas ataca com todos os outros membros que usaria num ataque total, ou pode usar o sopro ou conjurar uma magia no lugar dos ataques físicos, se normalmente puder.' || char(10) || 'Se uma criatura Grande ou maior pairar a até 6 m do chão numa área com muitos detritos soltos, o vento das asas forma uma nuvem hemisférica de 18 m de raio. O vento apaga tochas, pequenas fogueiras, lanternas abertas e outras chamas pequenas e expostas de origem não mágica. A visão na nuvem fica limitada a 3 m; criaturas a 4,5 ou 6 m têm camuflagem (20% de chance de falha) e a 7,5 m ou mais, camuflagem total (50% de chance de falha, e não podem ser localizadas pela visão).' || char(10) || 'Quem estiver na nuvem precisa passar num teste de Concentração (CD 10 + metade dos DV da criatura) para conjurar uma magia.' || char(10) || 'Normal: Sem este talento, a criatura precisa continuar se movendo em voo, a menos que tenha manobrabilidade perfeita.'
 WHERE ID = 327 AND TALENTO = 'Pairar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Habilidade similar a magia com nível de conjurador 10 ou mais.' || char(10) || 'Benefício: Escolha uma das habilidades similares a magia da criatura, com as restrições abaixo. Ela pode usar essa habilidade acelerada três vezes por dia (ou menos, se a habilidade normalmente só puder ser usada uma ou duas vezes por dia).' || char(10) || 'Usar uma habilidade acelerada é uma ação livre que não provoca ataque de oportunidade. A criatura pode fazer outra ação, inclusive usar outra habilidade similar a magia, na mesma rodada, mas só uma habilidade acelerada por rodada.' || char(10) || 'Só pode ser escolhida uma habilidade que imite uma magia de nível igual ou menor que metade do nível de conjurador da criatura (arredondado para baixo) -4 (veja a tabela abaixo). Uma habilidade que imite uma magia com tempo de execução maior que 1 rodada completa não pode ser acelerada.' || char(10) || 'Normal: Usar uma habilidade similar a magia normalmente exige uma ação padrão e provoca ataque de oportunidade, salvo indicação em contrário.' || char(10) || 'Especial: Pode ser escolhido várias vezes; a cada vez se aplica a outra habilidade similar a magia da criatura.' || char(10) || 'Potencializar e acelerar habilidade similar a magia:' || char(10) || 'Nível da magia | Nível de conjurador para potencializar | Nível de conjurador para acelerar' || char(10) || '0 | 4º | 8º' || char(10) || '1º | 6º | 10º' || char(10) || '2º | 8º | 12º' || char(10) || '3º | 10º | 14º' || char(10) || '4º | 12º | 16º' || char(10) || '5º | 14º | 18º' || char(10) || '6º | 16º | 20º' || char(10) || '7º | 18º | -' || char(10) || '8º | 20º | -' || char(10) || '9º | - | -'
 WHERE ID = 331 AND TALENTO = 'Acelerar Habilidade Similar a Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Tamanho Enorme ou maior.' || char(10) || 'Benefício: A criatura pode começar uma manobra de agarrar quando acerta um ataque de garra ou mordida, como se tivesse o ataque especial agarrar aprimorado. Se segurar uma criatura três ou mais categorias de tamanho menor, aperta-a a cada rodada, causando automaticamente o dano da mordida ou da garra. Um oponente apanhado e preso na boca não tem direito a teste de Reflexos contra o sopro da criatura, se ela tiver um.' || char(10) || 'A criatura pode soltar quem apanhou como ação livre ou arremessá-lo longe com uma ação padrão. O arremessado percorre 1d6 × 3 m e sofre 1d6 de dano a cada 3 m. Se a criatura o arremessar em voo, ele sofre esse dano ou o dano de queda, o que for maior.'
 WHERE ID = 334 AND TALENTO = 'Apanhar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Seu ataque corpo a corpo ou à distância vence a redução de dano por tendência do oponente e causa dano adicional.' || char(10) || 'Pré-requisito: Bônus base de ataque +6.' || char(10) || 'Benefício: Ao escolher este talento, escolha caos, bem, mal ou ordem (a escolha precisa coincidir com um dos componentes da sua tendência e não pode ser mudada depois).' || char(10) || 'Para usar este talento, você precisa gastar o foco psiônico. Ao acertar um ataque corpo a corpo ou à distância, causa +1d6 de dano, e o ataque conta como bom, mau, caótico ou leal (conforme a escolha) para vencer redução de dano.' || char(10) || 'Você decide se usa o talento antes do ataque; se errar, gasta o foco psiônico mesmo assim.'
 WHERE ID = 336 AND TALENTO = 'Ataque Alinhado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Suas magias são mais potentes contra personagens e criaturas psiônicas.' || char(10) || 'Pré-requisito: Identificar Magia 5 graduações.' || char(10) || 'Benefício: Você recebe +2 nos testes de nível de conjurador para vencer a resistência a poderes de uma criatura psiônica. Esse bônus se acumula com os de Magia Penetrante e Magia Penetrante Maior. Além disso, quando uma criatura psiônica tenta dissipar uma magia sua, o teste de nível de manifestante dela tem CD 13 + o nível de manifestante dela.' || char(10) || 'O benefício só vale contra resistência a poderes, não contra resistência à magia. É uma exceção à regra de transparência entre psiônica e magia.' || char(10) || 'Especial: Você não pode escolher nem usar este talento se puder usar poderes (se tiver reserva de pontos de poder ou habilidades similares a poderes psiônicos).'
 WHERE ID = 337 AND TALENTO = 'Magia Antipsiônica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você pode aumentar seus pontos de poder à custa da saúde.' || char(10) || 'Benefício: Você recupera 2 pontos de poder sofrendo 1 ponto de dano de queima em cada um destes valores de habilidade: Força, Destreza e Constituição.' || char(10) || 'Pode recuperar mais pontos de poder com um custo proporcional em Força, Destreza e Constituição. Os pontos recuperados entram na reserva como se tivessem sido ganhos com uma noite de descanso.' || char(10) || 'Especial: Só criaturas vivas podem usar este talento, e apenas no próprio corpo.'
 WHERE ID = 340 AND TALENTO = 'Combustível Corporal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Seus poderes às vezes contornam barreiras.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Você pode tentar manifestar poderes contra alvos protegidos atrás de uma parede ou efeito de energia: o poder passa rapidamente pelo Plano Astral para contornar a barreira.' || char(10) || 'A resistência e a espessura da barreira determinam a chance de sucesso: você faz um teste de Psicoarte contra CD 10 + dureza da barreira + 1 a cada 30 cm de espessura (mínimo 1). Barreiras sem dureza definida, como efeitos de energia (ou uma muralha de ectoplasma), têm dureza 20 e, salvo indicação, menos de 30 cm de espessura.' || char(10) || 'Se o poder exigir linha de visão (como a maioria dos poderes com alvo, e não área), você não pode manifestá-lo assim a menos que de algum modo veja o alvo, como com sentido clarividente. Usar este talento aumenta em 2 o custo em pontos de poder do poder, cujo custo total não pode exceder seu nível de manifestante.'
 WHERE ID = 342 AND TALENTO = 'Poder Perfurante';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você pode manifestar poderes que saltam para outros alvos além do alvo principal.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Você pode encadear qualquer poder que afete um único alvo e cause dano de ácido, eletricidade, fogo, frio ou sônico. Depois de atingir o alvo principal, o poder salta para um número de alvos secundários igual ao seu nível de manifestante (máximo 20). Cada salto atinge um alvo e causa metade do dano causado ao principal (arredondado para baixo).' || char(10) || 'Cada alvo tem direito ao teste de resistência, se o poder permitir. Você escolhe os alvos secundários, todos a até 9 m do principal, e nenhum pode ser atingido mais de uma vez; pode afetar menos alvos que o máximo (para poupar aliados, por exemplo).' || char(10) || 'Usar este talento aumenta em 6 o custo em pontos de poder do poder, cujo custo total não pode exceder seu nível de manifestante.'
 WHERE ID = 343 AND TALENTO = 'Poder em Cadeia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'A agitação dos seus pensamentos impede que outros prevejam suas ações.' || char(10) || 'Pré-requisitos: Tendência caótica, Car 15.' || char(10) || 'Benefício: Criaturas e personagens com bônus de intuição nas jogadas de ataque, na Classe de Armadura ou em testes de perícia ou de habilidade não recebem esses bônus contra você.' || char(10) || 'O benefício só vale contra bônus de intuição vindos de poderes psiônicos e habilidades similares a poderes. É uma exceção à regra de transparência entre psiônica e magia.' || char(10) || 'Especial: Você não pode escolher nem usar este talento se puder usar poderes (se tiver reserva de pontos de poder ou habilidades similares a poderes psiônicos).'
 WHERE ID = 344 AND TALENTO = 'Mente Caótica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você pode criar dorjes, varinhas finas de cristal que manifestam poderes ao gastar cargas.' || char(10) || 'Pré-requisito: Nível de manifestante 5.' || char(10) || 'Benefício: Você pode criar um dorje de qualquer poder psiônico que conheça (salvo exceções indicadas na descrição do poder, como Conceder Poder). Criar um dorje leva um dia a cada 1.000 PO do preço base, que é o nível de manifestante × o nível do poder × 750 PO. Para criá-lo, você gasta 1/25 desse preço base em XP e matérias-primas no valor da metade desse preço.' || char(10) || 'Um dorje novo tem 50 cargas.' || char(10) || 'Um dorje de poder com custo em XP tem um custo correspondente: além do XP do preço base, você paga cinquenta vezes o custo em XP.'
 WHERE ID = 349 AND TALENTO = 'Criar Dorje';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 13, Ataque Desarmado Aprimorado.' || char(10) || 'Benefício: Você precisa ter pelo menos uma mão livre (sem segurar nada). Uma vez por rodada, quando seria atingido por uma arma de ataque à distância, você pode desviá-la e não sofrer dano. Precisa estar ciente do ataque e não estar desprevenido.' || char(10) || 'Tentar desviar uma arma de ataque à distância não conta como ação. Armas de ataque à distância excepcionalmente grandes e ataques à distância gerados por magias não podem ser desviados.' || char(10) || 'Especial: Um monge pode escolher Desviar Objetos como talento adicional no 2º nível, mesmo sem os pré-requisitos.' || char(10) || 'Um guerreiro pode escolher Desviar Objetos como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 350 AND TALENTO = 'Desviar Objetos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Outro talento metamágico qualquer.' || char(10) || 'Benefício: Uma magia repetida é conjurada de novo automaticamente no início da sua próxima rodada. Esteja você onde estiver, a segunda magia parte do mesmo ponto e afeta a mesma área da primeira. Se a magia tiver um alvo, a segunda atinge o mesmo alvo se ele estiver a até 9 m da posição original; senão, a segunda magia falha. Uma magia repetida usa um espaço de magia três níveis acima do nível real da magia. Repetir Magia não pode ser usada em magias de alcance toque.'
 WHERE ID = 353 AND TALENTO = 'Repetir Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você pode criar armas, armaduras e escudos psiônicos.' || char(10) || 'Pré-requisito: Nível de manifestante 5.' || char(10) || 'Benefício: Você pode criar qualquer arma, armadura ou escudo psiônico cujos pré-requisitos cumpra. Aprimorar uma arma, armadura ou escudo leva um dia a cada 1.000 PO do preço das propriedades psiônicas. Para isso, você gasta 1/25 do preço total das propriedades em XP e matérias-primas no valor da metade desse preço.' || char(10) || 'O item precisa ser uma obra-prima fornecida por você; o custo dele não entra no custo acima.' || char(10) || 'Você também pode consertar uma arma, armadura ou escudo psiônico quebrado que seria capaz de criar, gastando metade do XP, das matérias-primas e do tempo necessários para aprimorá-lo.'
 WHERE ID = 354 AND TALENTO = 'Criar Armas e Armaduras Psiônicas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você pode criar itens psiônicos universais.' || char(10) || 'Pré-requisito: Nível de manifestante 3.' || char(10) || 'Benefício: Você pode criar qualquer item psiônico universal cujos pré-requisitos cumpra. Criá-lo leva um dia a cada 1.000 PO do preço base; você gasta 1/25 desse preço em XP e matérias-primas no valor da metade desse preço.' || char(10) || 'Você também pode consertar um item universal quebrado que seria capaz de criar, gastando metade do XP, das matérias-primas e do tempo necessários para criá-lo.' || char(10) || 'Alguns itens universais têm custos extras em XP, como indicado nas descrições; eles se somam aos custos do preço base e precisam ser pagos para criar ou consertar o item.'
 WHERE ID = 356 AND TALENTO = 'Criar Item Universal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você pode manifestar poderes que se ativam até 5 rodadas depois.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Um poder retardado não se ativa na hora. Ao manifestá-lo, você escolhe um de três gatilhos: (1) ele se ativa quando você usa uma ação padrão para ativá-lo; (2) ele se ativa quando uma criatura entra na área que o poder afetará (só para poderes de área); ou (3) ele se ativa no seu turno depois de 5 rodadas. Se escolher um dos dois primeiros gatilhos e as condições não se cumprirem em 5 rodadas, o poder se ativa sozinho na quinta rodada.' || char(10) || 'Só poderes de área e pessoais podem ser retardados.' || char(10) || 'Todas as suas decisões sobre o poder (jogadas de ataque, escolha de alvos, definição ou forma da área) são tomadas ao manifestá-lo; os efeitos resolvidos pelos afetados, como testes de resistência, são decididos quando o retardo termina.' || char(10) || 'Durante o retardo, o poder pode ser dissipado normalmente e detectado na área ou no alvo por poderes que detectam efeitos psiônicos.' || char(10) || 'Usar este talento aumenta em 2 o custo em pontos de poder do poder, cujo custo total não pode exceder seu nível de manifestante.'
 WHERE ID = 359 AND TALENTO = 'Retardar Poder';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você manifesta poderes com mais efeito.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico.' || char(10) || 'Você pode potencializar um poder: todos os efeitos numéricos variáveis aumentam em metade. Um poder potencializado causa uma vez e meia o dano normal, cura uma vez e meia os pontos de vida, afeta uma vez e meia os alvos e assim por diante. Poderes amplificados também podem ser potencializados (multiplique por 1,5 o dano total do poder amplificado). Testes de resistência e testes resistidos (como o de Dissipar Psiônicos) não são afetados, nem poderes sem variáveis aleatórias.' || char(10) || 'Usar este talento aumenta em 2 o custo em pontos de poder do poder, cujo custo total não pode exceder seu nível de manifestante.'
 WHERE ID = 360 AND TALENTO = 'Potencializar Poder';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você percebe os pontos frágeis das armas alheias.' || char(10) || 'Pré-requisitos: For 13, Ataque Poderoso, Separar Aprimorado.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico.' || char(10) || 'Ao golpear a arma de um oponente, você ignora metade da dureza total dela (arredondada para baixo), contando os aprimoramentos mágicos ou psiônicos que aumentam a dureza.' || char(10) || 'Especial: Você também percebe os pontos frágeis de construções rígidas, como portas de madeira ou paredes de pedra, e ignora metade da dureza total do objeto (arredondada para baixo) ao atacá-lo.'
 WHERE ID = 366 AND TALENTO = 'Separar Concentrado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você resiste a ataques psiônicos com enorme força de vontade.' || char(10) || 'Pré-requisito: Vontade de Ferro.' || char(10) || 'Benefício: Uma vez por rodada, quando for alvo de um efeito psiônico que permita teste de Reflexos ou de Fortitude, você pode fazer um teste de Vontade no lugar para evitar o efeito.' || char(10) || 'O benefício só vale contra poderes psiônicos e habilidades similares a poderes. É uma exceção à regra de transparência entre psiônica e magia.' || char(10) || 'Especial: Você não pode escolher nem usar este talento se puder usar poderes (se tiver reserva de pontos de poder ou habilidades similares a poderes psiônicos).'
 WHERE ID = 367 AND TALENTO = 'Força de Vontade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você sabe disparar várias flechas de uma vez, mesmo contra oponentes diferentes.' || char(10) || 'Pré-requisitos: Des 17, Tiro Múltiplo, Tiro Certeiro, Tiro Rápido, bônus base de ataque +6.' || char(10) || 'Benefício: Ao usar Tiro Múltiplo, você pode disparar cada flecha num alvo diferente, em vez de todas no mesmo alvo. Faz uma jogada de ataque separada para cada flecha, nos mesmos alvos ou em alvos diferentes. O dano de precisão se aplica a cada flecha, e, se conseguir um sucesso decisivo com mais de uma, cada uma causa dano de decisivo.' || char(10) || 'Especial: Um guerreiro pode escolher este talento como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 369 AND TALENTO = 'Tiro Múltiplo Maior';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Sua mente reage com violência contra quem usa psiônica em você.' || char(10) || 'Pré-requisito: Car 15.' || char(10) || 'Benefício: Sempre que você for alvo de um poder da disciplina telepatia (prejudicial ou benéfico), o manifestante precisa passar num teste de Vontade (CD 10 + metade do seu nível de personagem + seu bônus de Carisma) ou sofre 2d6 de dano.' || char(10) || 'O benefício só vale contra poderes psiônicos e habilidades similares a poderes. É uma exceção à regra de transparência entre psiônica e magia.' || char(10) || 'Especial: Você não pode escolher nem usar este talento se puder usar poderes (se tiver reserva de pontos de poder ou habilidades similares a poderes psiônicos).'
 WHERE ID = 377 AND TALENTO = 'Mente Hostil';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você pode criar pedras de poder para guardar poderes psiônicos.' || char(10) || 'Pré-requisito: Nível de manifestante 1.' || char(10) || 'Benefício: Você pode criar uma pedra de poder de qualquer poder que conheça. Gravar uma pedra leva um dia a cada 1.000 PO do preço base, que é o nível do poder × o nível de manifestante × 25 PO. Para gravá-la, você gasta 1/25 desse preço base em XP e matérias-primas no valor da metade desse preço.' || char(10) || 'Uma pedra de poder com custo em XP tem um custo correspondente: além dos custos do preço base, você paga o XP ao gravá-la.'
 WHERE ID = 378 AND TALENTO = 'Gravar Pedra';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você pode aprimorar seu psicocristal.' || char(10) || 'Pré-requisito: Afinidade com Psicocristal.' || char(10) || 'Benefício: Você implanta outro fragmento de personalidade no psicocristal e recebe os benefícios das duas personalidades; a personalidade dele vira uma mistura de todos os fragmentos implantados. A partir de agora, para determinar as habilidades do psicocristal, seu nível de manifestante conta como um nível acima do normal.' || char(10) || 'Especial: Pode ser escolhido várias vezes; a cada vez, você implanta um novo fragmento de personalidade, recebe os benefícios dele e seu nível conta como mais um nível acima para as habilidades do psicocristal.'
 WHERE ID = 379 AND TALENTO = 'Psicocristal Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você manifesta poderes com o efeito máximo.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico.' || char(10) || 'Você pode maximizar um poder: todos os efeitos numéricos variáveis ficam no máximo. Um poder maximizado causa o dano máximo, cura o máximo de pontos de vida, afeta o número máximo de alvos e assim por diante. Testes de resistência e testes resistidos não são afetados, nem poderes sem variáveis aleatórias.' || char(10) || 'Poderes amplificados podem ser maximizados; nesse caso, causam o dano máximo (ou curam o máximo, e assim por diante) do poder amplificado.' || char(10) || 'Um poder potencializado e maximizado recebe os dois benefícios: o resultado máximo mais metade do resultado rolado normalmente.' || char(10) || 'Usar este talento aumenta em 4 o custo em pontos de poder do poder, cujo custo total não pode exceder seu nível de manifestante.'
 WHERE ID = 381 AND TALENTO = 'Maximizar Poder';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Sua mente é blindada contra intrusões mentais.' || char(10) || 'Pré-requisito: Bônus base de Vontade +2.' || char(10) || 'Benefício: Contra ataques psiônicos que não usam um tipo de energia para causar dano, você tem redução de dano 3/-. Além disso, quando sofre dano de habilidade (mas não dreno nem queima de habilidade) de um ataque psiônico, sofre 3 pontos a menos que o normal.' || char(10) || 'O benefício só vale contra poderes psiônicos e habilidades similares a poderes. É uma exceção à regra de transparência entre psiônica e magia.' || char(10) || 'Especial: Você não pode escolher nem usar este talento se puder usar poderes (se tiver reserva de pontos de poder ou habilidades similares a poderes psiônicos).'
 WHERE ID = 383 AND TALENTO = 'Resistência Mental';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você pode ganhar uma habilidade sobrenatural da forma em que se metamorfoseou.' || char(10) || 'Pré-requisitos: Sab 13, nível de manifestante 5.' || char(10) || 'Benefício: Cada vez que muda de forma, como com o poder Metamorfose Psiônica, você ganha uma das habilidades sobrenaturais da nova forma, se ela tiver alguma.' || char(10) || 'Não importa quantas vezes manifeste Metamorfose Psiônica num dia, você só pode transferir no total três habilidades sobrenaturais por dia, e só tem três usos da habilidade por dia, mesmo que a criatura imitada tenha um limite maior (as outras restrições de uso continuam valendo). A CD para resistir a uma habilidade sobrenatural ganha assim (se for um ataque) é 10 + mod. de Car + metade dos seus Dados de Vida.' || char(10) || 'Normal: Você não pode usar as habilidades sobrenaturais das criaturas cuja forma assume.' || char(10) || 'Especial: Pode ser escolhido várias vezes; a cada vez, você ganha mais uma habilidade sobrenatural.'
 WHERE ID = 384 AND TALENTO = 'Transferência Metamórfica';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 13, Tiro Certeiro.' || char(10) || 'Benefício: Você faz um ataque extra por rodada com uma arma de ataque à distância. O ataque usa o seu maior bônus base de ataque, mas todos os ataques da rodada (o extra e os normais) sofrem -2 de penalidade. É preciso usar a ação de ataque total.' || char(10) || 'Especial: Um guerreiro pode escolher Tiro Rápido como um dos seus talentos adicionais de guerreiro.' || char(10) || 'Um ranger de 2º nível que escolheu o estilo de combate arqueria é tratado como tendo Tiro Rápido, mesmo sem os pré-requisitos, mas só com armadura leve ou nenhuma.'
 WHERE ID = 388 AND TALENTO = 'Tiro Rápido';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você pode fazer ataques de oportunidade reforçados por poderes.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Ao fazer um ataque de oportunidade, pode usar qualquer poder que conheça com alcance de toque, se tiver pelo menos uma mão livre.' || char(10) || 'Manifestar o poder assim é uma ação imediata. Não é possível usar este talento com um poder de toque cujo tempo de manifestação passe de 1 ação de rodada completa.' || char(10) || 'Usar este talento aumenta em 6 o custo em pontos de poder do poder, cujo custo total não pode exceder seu nível de manifestante.' || char(10) || 'Normal: Ataques de oportunidade só podem ser feitos com armas corpo a corpo.'
 WHERE ID = 389 AND TALENTO = 'Poder de Oportunidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você queima a própria força vital para fortalecer seus poderes.' || char(10) || 'Benefício: Ao manifestar um poder, você pode aumentar em um o seu nível efetivo de manifestante, sofrendo 1d8 pontos de dano. No 8º nível, pode aumentá-lo em dois, sofrendo 3d8; no 15º, em três, sofrendo 5d8.' || char(10) || 'O aumento eleva o número de pontos de poder que você pode gastar numa manifestação e todos os efeitos que dependem do nível de manifestante, como alcance, duração e a superação de resistência a poderes.' || char(10) || 'Normal: Seu nível de manifestante é igual ao total dos seus níveis em classes que manifestam poderes.'
 WHERE ID = 390 AND TALENTO = 'Sobrecanalizar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 17, Tiro Certeiro, Tiro Rápido, bônus base de ataque +6.' || char(10) || 'Benefício: Como ação padrão, você dispara duas flechas contra um único oponente a até 9 m. As duas usam a mesma jogada de ataque (com -4 de penalidade) e causam dano normalmente (mas veja Especial).' || char(10) || 'A cada cinco pontos de bônus base de ataque acima de +6, você pode somar mais uma flecha, até quatro flechas com bônus base de ataque +16. Cada flecha depois da segunda soma -2 cumulativo na jogada de ataque (total de -6 para três flechas e -8 para quatro).' || char(10) || 'Redução de dano e outras resistências se aplicam a cada flecha separadamente.' || char(10) || 'Especial: Seja qual for o número de flechas, o dano de precisão só se aplica uma vez. Num sucesso decisivo, só a primeira flecha causa dano de decisivo; as outras causam dano normal.' || char(10) || 'Um guerreiro pode escolher Tiro Múltiplo como um dos seus talentos adicionais de guerreiro.' || char(10) || 'Um ranger de 6º nível que escolheu o estilo de combate arqueria é tratado como tendo Tiro Múltiplo, mesmo sem os pré-requisitos, mas só com armadura leve ou nenhuma.'
 WHERE ID = 392 AND TALENTO = 'Tiro Múltiplo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Seu psicocristal evoluiu a ponto de guardar um foco psiônico que você deposita nele.' || char(10) || 'Pré-requisitos: Afinidade com Psicocristal, nível de manifestante 3.' || char(10) || 'Benefício: Você pode gastar uma ação de rodada completa para concentrar psionicamente o seu psicocristal. Sempre que precisar gastar o foco psiônico, pode gastar o do psicocristal no lugar, desde que ele esteja a até 1,5 m. Concentrar o psicocristal funciona como concentrar a si mesmo; ele não consegue se concentrar sozinho, só o dono pode fazê-lo.'
 WHERE ID = 396 AND TALENTO = 'Contenção em Psicocristal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Benefício: Você pode fazer um número de ataques de oportunidade adicionais igual ao seu bônus de Destreza.' || char(10) || 'Com este talento, também pode fazer ataques de oportunidade mesmo desprevenido.' || char(10) || 'Normal: Sem este talento, um personagem só faz um ataque de oportunidade por rodada e não pode fazê-los desprevenido.' || char(10) || 'Especial: Reflexos de Combate não permite a um ladino usar a habilidade oportunista mais de uma vez por rodada.' || char(10) || 'Um guerreiro pode escolher Reflexos de Combate como um dos seus talentos adicionais de guerreiro.' || char(10) || 'Um monge pode escolher Reflexos de Combate como talento adicional no 2º nível.'
 WHERE ID = 397 AND TALENTO = 'Reflexos de Combate';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você é um anátema para personagens e criaturas psiônicas.' || char(10) || 'Pré-requisito: Con 15.' || char(10) || 'Benefício: Quando um inimigo o golpeia corpo a corpo, ele perde na hora o foco psiônico, se tiver. Além disso, se você for alvo de um poder, o manifestante precisa gastar pontos de poder adicionais iguais ao seu bônus de Sabedoria, ou o poder falha (e os pontos gastos se perdem). Esse custo extra não conta no máximo de pontos que o manifestante pode gastar num poder.' || char(10) || 'Especial: Você não pode escolher nem usar este talento se puder usar poderes (se tiver reserva de pontos de poder ou habilidades similares a poderes psiônicos).'
 WHERE ID = 404 AND TALENTO = 'Buraco Psiônico';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você manifesta um poder num instante de pensamento.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Você pode acelerar um poder: na mesma rodada em que o manifesta, pode fazer outra ação, até manifestar outro poder. Só pode manifestar um poder acelerado por rodada. Poderes com tempo de manifestação maior que 1 rodada não podem ser acelerados.' || char(10) || 'Usar este talento aumenta em 6 o custo em pontos de poder do poder, cujo custo total não pode exceder seu nível de manifestante.' || char(10) || 'Manifestar um poder acelerado não provoca ataques de oportunidade.'
 WHERE ID = 409 AND TALENTO = 'Acelerar Poder';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você pode devolver flechas, virotes, lanças e outras armas de projétil ou de arremesso.' || char(10) || 'Pré-requisitos: Tiro Certeiro, Tiro Psiônico, Tiro Fulminante, bônus base de ataque +3.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico e ter pelo menos uma mão livre. Uma vez por rodada, quando seria atingido por um projétil ou arma de arremesso de no máximo uma categoria de tamanho maior que a sua, você pode desviá-lo e não sofrer dano. O ataque volta contra o atacante, com o bônus de ataque do ataque original. Você precisa estar ciente do ataque e não estar desprevenido. Tentar devolver um disparo é uma ação livre.' || char(10) || 'Especial: Se também tiver Desviar Objetos, o ataque devolvido usa o bônus original mais o seu bônus de Destreza.'
 WHERE ID = 412 AND TALENTO = 'Devolver Disparo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você pode criar tatuagens psiônicas, que guardam poderes nos seus desenhos.' || char(10) || 'Pré-requisito: Nível de manifestante 3.' || char(10) || 'Benefício: Você pode criar uma tatuagem psiônica de qualquer poder de 3º nível ou menor que conheça e que tenha como alvo uma ou mais criaturas. Gravar a tatuagem leva um dia. Ao criá-la, você define o nível de manifestante, que precisa bastar para manifestar o poder e não pode passar do seu nível. O preço base é o nível do poder × o nível de manifestante × 50 PO. Para gravá-la, você gasta 1/25 desse preço em XP e matérias-primas (tintas especiais, agulhas obra-prima etc.) no valor da metade desse preço.' || char(10) || 'Ao criar a tatuagem, você faz as escolhas que faria ao manifestar o poder. Quem ativa fisicamente a tatuagem que carrega é o alvo do poder.' || char(10) || 'Uma tatuagem de poder com custo em XP tem um custo correspondente: além dos custos do preço base, você paga o XP ao criá-la.'
 WHERE ID = 413 AND TALENTO = 'Gravar Tatuagem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você impede que inimigos fujam ou se aproximem.' || char(10) || 'Pré-requisito: For 13.' || char(10) || 'Benefício: Quando o movimento de um inimigo para fora de um quadrado que você ameaça lhe dá um ataque de oportunidade, você pode abrir mão dele para tentar pará-lo. Faça o ataque de oportunidade normalmente; se acertar, o inimigo precisa passar num teste de Reflexos (CD 10 + sua jogada de dano; ele não sofre o dano) ou para na hora, como se tivesse gastado as ações de movimento da rodada.' || char(10) || 'Como substitui o ataque de oportunidade, você só pode usar este talento tantas vezes por rodada quanto poderia fazer ataques de oportunidade (normalmente uma).' || char(10) || 'Normal: Ataques de oportunidade não param os inimigos.'
 WHERE ID = 417 AND TALENTO = 'Ficar Parado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você pode manifestar um poder junto com outro idêntico.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Um poder gêmeo tem efeito duas vezes na área ou no alvo, como se você manifestasse o mesmo poder duas vezes ao mesmo tempo no mesmo local ou alvo. As variáveis (duração, número de alvos etc.) são as mesmas para os dois. O alvo sofre todos os efeitos de cada um e faz um teste de resistência para cada (se houver). Às vezes, falhar nos dois testes dá efeitos redundantes (num Enfeitiçar Psiônico gêmeo, por exemplo, um aliado do alvo precisaria de duas dissipações bem-sucedidas para libertá-lo).' || char(10) || 'Usar este talento aumenta em 6 o custo em pontos de poder do poder, cujo custo total não pode exceder seu nível de manifestante.'
 WHERE ID = 419 AND TALENTO = 'Poder Gêmeo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você consegue correr por paredes por distâncias curtas.' || char(10) || 'Pré-requisito: Sab 13.' || char(10) || 'Benefício: Enquanto estiver com o foco psiônico, você pode usar parte de uma ação de movimento para percorrer uma parede ou outra superfície vertical relativamente lisa, desde que comece e termine o movimento numa superfície horizontal. A altura que alcança só é limitada por essa regra. Se não terminar o movimento numa superfície horizontal, você cai caído e sofre o dano de queda correspondente. A parede conta como chão normal para medir o movimento, e passar do chão para a parede ou da parede para o chão não custa movimento. Oponentes no chão podem fazer ataques de oportunidade enquanto você sobe a parede.' || char(10) || 'Especial: Você pode combinar outras ações de movimento com o percurso na parede: com Ataque em Movimento, por exemplo, pode atacar da parede um inimigo no chão dentro da área que ameaça; mas, se for impedido de completar o movimento, cai. Também pode usar Acrobacia na parede para evitar ataques de oportunidade.'
 WHERE ID = 422 AND TALENTO = 'Subir pelas Paredes';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Capacidade de conjurar magias do nível máximo normal em pelo menos uma classe conjuradora.' || char(10) || 'Benefício: O personagem recebe um espaço de magia por dia de qualquer nível até um nível acima da magia de maior nível que já conjura numa classe. Ele ainda precisa do valor de habilidade necessário (10 + nível da magia) para conjurar a magia guardada nesse espaço; se o modificador de habilidade for alto o bastante, recebe também as magias adicionais desse nível. O espaço é usado como membro da classe em que ele já conjura magias do nível máximo normal.' || char(10) || 'Especial: Pode ser escolhido várias vezes.' || char(10) || 'Espaços de magia acima do 9º nível: este talento permite espaços de magia acima do 9º nível (que guardam magias de nível menor ou magias elevadas além do 9º nível por talentos metamágicos). Um personagem com valor muito alto na habilidade de conjuração (Inteligência para magos; Sabedoria para clérigos, druidas, paladinos e rangers; Carisma para bardos e feiticeiros) recebe magias adicionais desses níveis, conforme a tabela abaixo, mas só se já tiver pelo menos um espaço desse nível. A progressão continua além de 61 e do 25º nível seguindo o mesmo padrão.' || char(10) || 'Tabela: modificadores de habilidade ampliados e magias adicionais' || char(10) || 'Valor | Modificador | 10º | 11º | 12º | 13º | 14º | 15º | 16º | 17º | 18º | 19º | 20º | 21º | 22º | 23º | 24º | 25º' || char(10) || '10-29 | +0 a +9 | - | - | - | - | - | - | - | - | - | - | - | - | - | - | - | -' || char(10) || '30-31 | +10 | 1 | - | - | - | - | - | - | - | - | - | - | - | - | - | - | -' || char(10) || '32-33 | +11 | 1 | 1 | - | - | - | - | - | - | - | - | - | - | - | - | - | -' || char(10) || '34-35 | +12 | 1 | 1 | 1 | - | - | - | - | - | - | - | - | - | - | - | - | -' || char(10) || '36-37 | +13 | 1 | 1 | 1 | 1 | - | - | - | - | - | - | - | - | - | - | - | -' || char(10) || '38-39 | +14 | 2 | 1 | 1 | 1 | 1 | - | - | - | - | - | - | - | - | - | - | -' || char(10) || '40-41 | +15 | 2 | 2 | 1 | 1 | 1 | 1 | - | - | - | - | - | - | - | - | - | -' || char(10) || '42-43 | +16 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | - | - | - | - | - | - | - | - | -' || char(10) || '44-45 | +17 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | - | - | - | - | - | - | - | -' || char(10) || '46-47 | +18 | 3 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | - | - | - | - | - | - | -' || char(10) || '48-49 | +19 | 3 | 3 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | - | - | - | - | - | -' || char(10) || '50-51 | +20 | 3 | 3 | 3 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | - | - | - | - | -' || char(10) || '52-53 | +21 | 3 | 3 | 3 | 3 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | - | - | - | -' || char(10) || '54-55 | +22 | 4 | 3 | 3 | 3 | 3 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | - | - | -' || char(10) || '56-57 | +23 | 4 | 4 | 3 | 3 | 3 | 3 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | - | -' || char(10) || '58-59 | +24 | 4 | 4 | 4 | 3 | 3 | 3 | 3 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | -' || char(10) || '60-61 | +25 | 4 | 4 | 4 | 4 | 3 | 3 | 3 | 3 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1'
 WHERE ID = 447 AND TALENTO = 'Capacidade de Magia Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisito: Maximizar Magia.' || char(10) || 'Benefício: O limite de dano das magias do personagem aumenta em 10 dados (para magias que causam um número de dados igual ao nível de conjurador) ou em 5 dados (para magias que causam um número de dados igual à metade do nível de conjurador). Uma magia intensificada assim usa um espaço de magia quatro níveis acima do nível real da magia. O talento não afeta magias que não causem especificamente um número de dados de dano igual ao nível ou à metade do nível de conjurador, mesmo que o efeito dependa muito do nível.' || char(10) || 'Normal: Sem este talento, valem os limites de dados de dano da descrição da magia.' || char(10) || 'Especial: Pode ser escolhido várias vezes; a cada vez, o limite aumenta em mais 10 ou 5 dados, conforme a magia, e a magia ocupa um espaço mais quatro níveis acima.'
 WHERE ID = 477 AND TALENTO = 'Intensificar Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Des 25, Combater com Duas Armas Maior, Combater com Duas Armas Aprimorado, Combater com Duas Armas.' || char(10) || 'Benefício: O personagem faz com a arma da mão inábil tantos ataques quanto com a arma principal, usando o mesmo bônus base de ataque. Ainda sofre as penalidades normais de lutar com duas armas.' || char(10) || 'Normal: Sem este talento, o personagem faz só um ataque com a arma da mão inábil (dois com Combater com Duas Armas Aprimorado, ou três com Combater com Duas Armas Maior).'
 WHERE ID = 553 AND TALENTO = 'Combater com Duas Armas Perfeito';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Int 13, Especialização em Combate.' || char(10) || 'Benefício: Você não provoca ataque de oportunidade ao tentar derrubar um oponente desarmado. Também recebe +4 no teste de Força para derrubar.' || char(10) || 'Se derrubar um oponente em combate corpo a corpo, faz na hora um ataque corpo a corpo contra ele, como se não tivesse usado o ataque na tentativa de derrubar.' || char(10) || 'Normal: Sem este talento, você provoca ataque de oportunidade ao tentar derrubar um oponente desarmado.' || char(10) || 'Especial: No 6º nível, um monge pode escolher Derrubar Aprimorado como talento adicional, mesmo sem os pré-requisitos.' || char(10) || 'Um guerreiro pode escolher Derrubar Aprimorado como um dos seus talentos adicionais de guerreiro.'
 WHERE ID = 574 AND TALENTO = 'Derrubar Aprimorado';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Sab 25, capacidade de usar forma selvagem para virar elemental.' || char(10) || 'Benefício: A forma selvagem elemental do personagem passa a incluir todas as criaturas elementais (não só elementais do ar, da terra, do fogo e da água), de qualquer tamanho que ele possa assumir com a forma selvagem animal. Ele recebe todas as habilidades extraordinárias e sobrenaturais do elemental cuja forma assume.' || char(10) || 'Normal: Sem este talento, o personagem só pode virar um elemental do ar, da terra, do fogo ou da água Pequeno, Médio ou Grande.'
 WHERE ID = 589 AND TALENTO = 'Forma Selvagem Elemental Aprimorada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Pré-requisitos: Potencializar Magia, Maximizar Magia, Identificar Magia 30 graduações, capacidade de conjurar magias arcanas ou divinas de 9º nível.' || char(10) || 'Benefício: Todos os efeitos numéricos variáveis de uma magia intensificada são maximizados e depois dobrados: ela causa o dobro do dano máximo, cura o dobro do máximo de pontos de vida, afeta o dobro do número máximo de alvos e assim por diante. Testes de resistência e jogadas resistidas não são afetados. Uma magia intensificada usa um espaço de magia sete níveis acima do nível real da magia. Este talento não pode ser combinado com outro talento que afete os efeitos numéricos variáveis de uma magia.'
 WHERE ID = 606 AND TALENTO = 'Magia Intensificada';
INSERT INTO textos_guarda VALUES (changes());

UPDATE talento SET DESCRICAO = 'Você manifesta poderes mais longe que o normal.' || char(10) || 'Benefício: Para usar este talento, você precisa gastar o foco psiônico. Você pode alterar um poder de alcance curto, médio ou longo para aumentar o alcance em 100%: um poder ampliado de alcance curto passa a ter 15 m + 1,5 m por nível; de alcance médio, 60 m + 6 m por nível; de alcance longo, 240 m + 24 m por nível.' || char(10) || 'Poderes cujo alcance não é definido por distância, ou que não tenham alcance curto, médio ou longo, não são afetados.' || char(10) || 'Usar este talento não aumenta o custo em pontos de poder do poder.'
 WHERE ID = 893 AND TALENTO = 'Ampliar Poder';
INSERT INTO textos_guarda VALUES (changes());

DROP TABLE textos_guarda;
